#!/bin/sh
# A new user changes the window's look with the design and frame keys and points at a button:
# the look changes at once, the button lights up under the pointer and rests again after it.
#   designs.sh <program folder> <build dir>
set -eu
program="$1/kelvano"
here=$(cd "$(dirname "$0")" && pwd)
home=$(mktemp -d /tmp/kelvano-e2e-XXXXXX)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
export XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
exec xvfb-run -a -n $(( $$ % 400 + 500 )) -s "-screen 0 1280x1024x24" /usr/bin/python3 "$here/designs.py" "$program"
