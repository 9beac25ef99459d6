#!/usr/bin/env bash
# Builds the engine and its host, runs the bundled example end to end in
# build/example-run/ and prints its report. The console copy of the run (what
# the engine writes to standard error) goes to build/example-run/console.txt.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTARVIK_BUILD_TESTS=OFF -DTARVIK_BUILD_DESKTOP_APP=OFF >/dev/null
cmake --build build -j"$(nproc)" --target tarvik TARVIK2026_DLL

run_dir=build/example-run
rm -rf "$run_dir"
mkdir -p "$run_dir"
cp examples/sample-sand.dat "$run_dir/"
status=0
build/host/tarvik "$run_dir/sample-sand.dat" 2>"$run_dir/console.txt" || status=$?
echo "console copy of the run: $run_dir/console.txt"
echo "========================================== report $run_dir/sample-sand.out"
cat "$run_dir/sample-sand.out"
echo "========================================== end of the report (tarvik exit code $status)"
exit "$status"
