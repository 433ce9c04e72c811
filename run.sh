#!/bin/sh
# Installs what is missing, builds Kelvano and starts it.
set -eu
cd "$(dirname "$0")"
./scripts/install-deps
cmake --preset release >/dev/null
cmake --build --preset release
exec ./build/release/program/kelvano
