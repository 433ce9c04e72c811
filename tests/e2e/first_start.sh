#!/bin/sh
# A new user's first start: the window shows the not-found text for "0", the menus work, "Beenden"
# ends the program and stores "letzte Datei", and the next start reads that file back.
#   first_start.sh <program folder> <build dir>
set -eu
program="$1/kelvano"
here=$(cd "$(dirname "$0")" && pwd)
. "$here/home.inc"
# Start the display search away from :99, where concurrent runs of xvfb-run -a race each other.
xvfb-run -a -n $(( $$ % 400 + 100 )) -s "-screen 0 1280x1024x24" dbus-run-session -- /usr/bin/python3 -B "$here/first_start.py" "$program"
