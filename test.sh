#!/bin/sh
# Installs what is missing, builds Kelvano with its tests and runs the whole test suite.
set -eu
cd "$(dirname "$0")"
./scripts/install-deps
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev -j2 "$@"
