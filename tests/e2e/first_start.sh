#!/bin/sh
# A new user's first start: the window shows the not-found text for "0", the menus work, "Beenden"
# ends the program and stores "letzte Datei", and the next start reads that file back.
#   first_start.sh <program folder> <build dir>
set -eu
program="$1/kelvano"
here=$(cd "$(dirname "$0")" && pwd)
home=$(mktemp -d /tmp/kelvano-e2e-XXXXXX)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
export XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# Start the display search away from :99, where concurrent runs of xvfb-run -a race each other.
exec xvfb-run -a -n $(( $$ % 400 + 100 )) -s "-screen 0 1280x1024x24" dbus-run-session -- /usr/bin/python3 "$here/first_start.py" "$program"
