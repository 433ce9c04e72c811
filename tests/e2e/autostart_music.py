"""Drives the real program through the accessibility bus: autostart entry and background music."""
import functools, os, subprocess, sys

import pyatspi

import a11y

program = sys.argv[1]
env = a11y.environment()
entry = os.path.join(os.environ["XDG_CONFIG_HOME"], "autostart", "Kelvano.desktop")
wait_for = functools.partial(a11y.wait_for, timeout=20)


def checked(app, name):
    n = a11y.need(app, name, (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM))
    return n.getState().contains(pyatspi.STATE_CHECKED)


def showing(app, name):
    return a11y.find(app, name, showing=True) is not None


def streaming(pid):
    """GStreamer names its streaming threads after the pads they push: a playing pipeline has them."""
    names = []
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/comm") as f:
                names.append(f.read().strip())
        except OSError:
            pass
    return any(n.endswith(":src") or n.endswith(":sink") for n in names)


wait_for(a11y.display_ready, "the display", timeout=60)
p, app = a11y.start([program], env)
wait_for(lambda: a11y.find(app, "Symbol in Autostart"), "the menus")

# "Symbol in Autostart": the entry appears and the item is checked.
assert not os.path.exists(entry)
assert not checked(app, "Symbol in Autostart")
a11y.press(app, "Symbol in Autostart")
wait_for(lambda: os.path.exists(entry), "the autostart entry")
wait_for(lambda: checked(app, "Symbol in Autostart"), "the check mark")

# A log-on on a GLib-based desktop starts the entry as gio does: a second Kelvano appears.
subprocess.run(["gio", "launch", entry], env=env, check=True)
wait_for(lambda: len(a11y.applications()) == 2, "Kelvano started from the autostart entry")
second = [a for a in a11y.applications() if a.get_process_id() != p.pid][0]
a11y.press(second, "Beenden")
wait_for(lambda: len(a11y.applications()) == 1, "the second Kelvano to end")

# A second click removes the entry and the check mark.
a11y.press(app, "Symbol in Autostart")
wait_for(lambda: not os.path.exists(entry), "the entry to go")
wait_for(lambda: not checked(app, "Symbol in Autostart"), "the check mark to go")

# Music: off at first; "Musik ein/aus" plays the program folder's sample piece.
assert showing(app, "Musik ausgeschaltet"), "the music-off note shows on a first start"
assert not streaming(p.pid)
a11y.press(app, "Musik ein/aus")
wait_for(lambda: streaming(p.pid), "the sample piece to play")
wait_for(lambda: checked(app, "Musik ein/aus"), "the music check mark")
wait_for(lambda: not showing(app, "Musik ausgeschaltet"), "the music-off note to hide")

# A click on the note stops it for the moment; the item stays checked.
a11y.click(a11y.need(app, "Musik eingeschaltet", showing=True))
wait_for(lambda: showing(app, "Musik ausgeschaltet"), "the music-off note to show")
wait_for(lambda: not streaming(p.pid), "the music to stop")
assert checked(app, "Musik ein/aus")

a11y.press(app, "Beenden")
p.wait(timeout=20)
print("the autostart entry and the music behave as a new user expects")
