#!/bin/sh
# The HTML window as a new user meets it: verses on stationery kept in a folder with blanks, the
# address window going to a page served on 127.0.0.1, back to the program's page.
#   html_window.sh <program folder> <build dir>
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/home.inc"
# Start the display search away from :99, where concurrent runs of xvfb-run -a race each other.
xvfb-run -a -n $(( $$ % 400 + 500 )) -s "-screen 0 1280x1024x24" dbus-run-session -- /usr/bin/python3 -B "$here/html_window.py" "$1"
