#!/bin/sh
# A new user's slide show and album: the real program shows a folder of pictures with awkward names,
# exports it, opens the folder, and every link and picture of every exported page resolves in
# headless Chromium.
#   album_chromium.sh <program folder> <build dir>
set -eu
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v chromium >/dev/null 2>&1; then
    echo "album_chromium: chromium is missing (scripts/install-deps brings it)" >&2
    exit 1
fi
. "$here/home.inc"
# A display that goes away before the program is up (a crowded machine) is tried once more.
for _ in 1 2; do
    rm -rf "$home/Bilder" "$home/bin" "$home/check" "$home/opened.txt" "$XDG_CONFIG_HOME"
    status=0
    xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- \
        /usr/bin/python3 -B "$here/album_chromium.py" "$1" || status=$?
    [ "$status" -eq 75 ] || exit "$status"
done
exit 1
