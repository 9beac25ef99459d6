#!/usr/bin/env bash
# Runs every pinned input (the bundled examples and the inputs in inputs/)
# through the host program and compares each file the run writes, and its
# console copy, with the copy kept in outputs/NAME/. The date and time of the
# analysis and the path of the run's directory are masked, so the copies hold
# only what the analysis decides.
#
#   pinned-outputs.sh check TARVIK LIBRARY         compare (the CTest test)
#   pinned-outputs.sh regenerate TARVIK LIBRARY    rewrite outputs/ on purpose
set -euo pipefail

mode=$1
host=$(realpath "$2")
library=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
outputs="$here/outputs"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The report header's date and time line and the path line; the run's
# directory wherever else it appears.
mask() {
  sed -E -e 's/^( +Date: ).*/\1(masked)/' \
         -e 's/^( +Path to file locations +: ).*/\1(masked)/' \
         -e "s#${2}/##g" "$1"
}

inputs=("$source_dir"/examples/*.dat "$here"/inputs/*.dat)
failed=0
for input in "${inputs[@]}"; do
  name=$(basename "$input" .dat)
  run_dir="$work/$name"
  mkdir -p "$run_dir"
  cp "$input" "$run_dir/$name.dat"
  status=0
  (cd "$run_dir" && USER=tarvik TARVIK_LIBRARY="$library" "$host" "$name.dat" >"$run_dir/host.txt" 2>"$run_dir/console.txt") || status=$?
  echo "exit code $status" >>"$run_dir/host.txt"
  rm "$run_dir/$name.dat" "$run_dir/names.dat"
  masked="$work/masked/$name"
  mkdir -p "$masked"
  for file in "$run_dir"/*; do mask "$file" "$run_dir" >"$masked/$(basename "$file")"; done

  if [[ $mode == regenerate ]]; then
    rm -rf "${outputs:?}/$name"
    mkdir -p "$outputs/$name"
    cp "$masked"/* "$outputs/$name/"
    continue
  fi
  if ! diff -r -q "$outputs/$name" "$masked" >/dev/null 2>&1; then
    echo "pinned output differs: $name"
    diff -r -u "$outputs/$name" "$masked" | head -n 40 || true
    failed=1
  fi
done

if [[ $mode == regenerate ]]; then
  # Outputs of inputs that no longer exist go too.
  for kept in "$outputs"/*; do
    [[ -e $kept ]] || continue
    name=$(basename "$kept")
    [[ -e "$source_dir/examples/$name.dat" || -e "$here/inputs/$name.dat" ]] || rm -rf "$kept"
  done
  echo "pinned outputs regenerated in $outputs (${#inputs[@]} inputs); review them with git diff before committing"
  exit 0
fi
if ((failed)); then
  echo "a tidy-up changes no output byte; a change that means to change output regenerates them with scripts/regenerate-pinned-outputs.sh"
  exit 1
fi
echo "all ${#inputs[@]} pinned outputs agree"
