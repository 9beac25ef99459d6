#!/usr/bin/env bash
# Builds the benchmark program (Release, Google Benchmark) in build-bench/ and
# runs it; arguments go to the program (e.g. --benchmark_filter=heavy).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh bench
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTARVIK_BUILD_BENCH=ON -DTARVIK_BUILD_TESTS=OFF \
  -DTARVIK_BUILD_DESKTOP_APP=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" --target tarvik_bench
build-bench/bench/tarvik_bench "$@"
