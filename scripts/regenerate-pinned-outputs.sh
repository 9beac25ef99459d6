#!/usr/bin/env bash
# Rewrites the pinned outputs under tests/pinned/outputs/ from the engine as it
# stands. Only for a change that means to change output: a tidy-up leaves them
# alone, and the test PinnedOutputs compares against them.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTARVIK_BUILD_TESTS=OFF -DTARVIK_BUILD_DESKTOP_APP=OFF >/dev/null
cmake --build build -j"$(nproc)" --target tarvik TARVIK2026_DLL
bash tests/pinned/pinned-outputs.sh regenerate build/host/tarvik build/engine/libTARVIK2026_DLL.so
