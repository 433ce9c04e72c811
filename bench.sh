#!/bin/sh
# Builds the release preset and runs every benchmark, each with its baseline in the same run.
set -eu
cd "$(dirname "$0")"
./scripts/install-deps
cmake --preset release >/dev/null
cmake --build --preset release
for b in build/release/bench/bench_*; do
    [ -x "$b" ] && "$b"
done
for s in bench/*.py bench/*.sh; do
    [ -x "$s" ] && "$s" build/release
done
