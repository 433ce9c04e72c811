#!/bin/sh
# A new user changes the window's look with the design and frame keys and points at a button:
# the look changes at once, the button lights up under the pointer and rests again after it.
#   designs.sh <program folder> <build dir>
set -eu
program="$1/kelvano"
here=$(cd "$(dirname "$0")" && pwd)
. "$here/home.inc"
xvfb-run -a -n $(( $$ % 400 + 500 )) -s "-screen 0 1280x1024x24" /usr/bin/python3 -B "$here/designs.py" "$program"
