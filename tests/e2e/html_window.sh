#!/bin/sh
# The HTML window as a new user meets it: verses on stationery kept in a folder with blanks, the
# address window going to a page served on 127.0.0.1, back to the program's page.
#   html_window.sh <program folder> <build dir>
set -eu
here=$(cd "$(dirname "$0")" && pwd)
home=$(mktemp -d /tmp/kelvano-e2e-html-XXXXXX)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
export XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# Start the display search away from :99, where concurrent runs of xvfb-run -a race each other.
exec xvfb-run -a -n $(( $$ % 400 + 500 )) -s "-screen 0 1280x1024x24" dbus-run-session -- /usr/bin/python3 "$here/html_window.py" "$1"
