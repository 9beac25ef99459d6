#!/usr/bin/env bash
# Installs what the build and the tests need, when it is missing (Debian).
#   scripts/install-deps.sh          build, tests, desktop program
#   scripts/install-deps.sh fuzz     and clang with libFuzzer (scripts/fuzz.sh)
#   scripts/install-deps.sh bench    and Google Benchmark (scripts/bench.sh)
#   scripts/install-deps.sh format   and clang-format (scripts/format-check.sh)
set -euo pipefail

packages=(cmake g++ make libgtest-dev libfltk1.3-dev xvfb xauth x11-utils)
for group in "$@"; do
  case "$group" in
    fuzz) packages+=(clang libclang-rt-dev) ;;
    bench) packages+=(libbenchmark-dev) ;;
    format) packages+=(clang-format) ;;
    *) echo "install-deps: unknown group $group" >&2; exit 2 ;;
  esac
done
missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi
