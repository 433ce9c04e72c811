#!/bin/sh
# A new user puts Kelvano into autostart, a log-on starts it from there, a second click removes the
# entry; "Musik ein/aus" plays the sample piece and a click on the note stops it.
#   autostart_music.sh <program folder> <build dir>
set -eu
program="$1/kelvano"
here=$(cd "$(dirname "$0")" && pwd)
. "$here/home.inc"
# Silent everywhere: GStreamer falls to its fake sink, which still plays in real time.
export GST_PLUGIN_FEATURE_RANK="pulsesink:NONE,alsasink:NONE,osssink:NONE,oss4sink:NONE,jackaudiosink:NONE,openalsink:NONE,pipewiresink:NONE"
# Start the display search away from :99, where concurrent runs of xvfb-run -a race each other.
xvfb-run -a -n $(( $$ % 400 + 100 )) -s "-screen 0 1280x1024x24" dbus-run-session -- /usr/bin/python3 -B "$here/autostart_music.py" "$program"
