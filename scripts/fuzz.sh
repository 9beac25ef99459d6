#!/usr/bin/env bash
# Builds the fuzz target of the input data file (clang, libFuzzer, ASan and
# UBSan) in build-fuzz/ and runs it for SECONDS (default 60) on a corpus that
# starts from examples/. Findings go to build-fuzz/findings/; the script exits
# non-zero when there is one.
#
#   scripts/fuzz.sh [SECONDS] [JOBS]
#
# JOBS > 1 runs that many fuzzing processes side by side (libFuzzer's fork
# mode) and goes on after a finding, collecting every one of them. A run that
# takes more than 300 s under the sanitizers (about 7 s in a Release build) is
# a finding as well. The heaviest runs the engine bounds (2000 cases, each
# walking the whole 500 ft profile) take about 90 s here, 40 times their
# Release time, and are no finding.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${2:-1}

bash scripts/install-deps.sh fuzz
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARVIK_BUILD_FUZZ=ON -DTARVIK_BUILD_TESTS=OFF -DTARVIK_BUILD_DESKTOP_APP=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target tarvik_fuzz_input

work=$(pwd)/build-fuzz
mkdir -p "$work/corpus" "$work/findings"
cp -n examples/*.dat "$work/corpus/"
# The target's run directories live here, and go with the run.
export TMPDIR="$work/tmp"
rm -rf "$TMPDIR"
mkdir -p "$TMPDIR"

options=(-max_total_time="$seconds" -timeout=300 -report_slow_units=300 -rss_limit_mb=4096 -max_len=8192
         -dict=fuzz/input.dict -artifact_prefix="$work/findings/" -print_final_stats=1)
if ((jobs > 1)); then
  options+=(-fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
fi
status=0
"$work/fuzz/tarvik_fuzz_input" "${options[@]}" "$work/corpus" || status=$?
rm -rf "$TMPDIR"

findings=$(find "$work/findings" -type f | wc -l)
echo "fuzz: $findings finding(s) in $work/findings"
if ((status != 0 || findings > 0)); then
  echo "fuzz: replay one with: $work/fuzz/tarvik_fuzz_input FILE" >&2
  exit 1
fi
