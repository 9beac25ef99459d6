#!/usr/bin/env bash
# Checks that every C++ file of the project is in the format of .clang-format
# (clang-format from the distribution). With --fix, formats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh format
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [[ ${1:-} == --fix ]]; then
  clang-format -i "${files[@]}"
  exit 0
fi
clang-format --dry-run --Werror "${files[@]}"
echo "format: ${#files[@]} files agree with .clang-format"
