"""Drives the real program through the accessibility bus: autostart entry and background music."""
import os, subprocess, sys, time

import pyatspi

program = sys.argv[1]
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb")
entry = os.path.join(os.environ["XDG_CONFIG_HOME"], "autostart", "Kelvano.desktop")


def apps():
    return [a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name and "kelvano" in a.name.lower()]


def wait_for(predicate, what, timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        result = predicate()
        if result:
            return result
        time.sleep(0.3)
    raise SystemExit("timed out waiting for " + what)


def walk(node, depth=0):
    yield node
    if depth > 40:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def node(app, name, roles):
    for n in walk(app):
        if n.name == name and n.getRole() in roles:
            return n
    raise SystemExit("no item named " + name)


def press(app, name):
    node(app, name, (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_PUSH_BUTTON)) \
        .queryAction().doAction(0)


def checked(app, name):
    n = node(app, name, (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM))
    return n.getState().contains(pyatspi.STATE_CHECKED)


def showing(app, name):
    for n in walk(app):
        if n.name == name and n.getState().contains(pyatspi.STATE_SHOWING):
            return True
    return False


def click(app, name):
    for n in walk(app):
        if n.name == name and n.getState().contains(pyatspi.STATE_SHOWING):
            box = n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2),
                            "click", "1"], check=True)
            return
    raise SystemExit("nothing showing named " + name)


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


# Under load Xvfb may still be coming up when the session starts.
wait_for(lambda: subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True).returncode == 0,
         "the display", timeout=60)
def start():
    # A display that drops the first connection under heavy load gets a second and third try.
    for _ in range(3):
        proc = subprocess.Popen([program], env=env)
        found = wait_for(lambda: proc.poll() is not None or (apps() or [None])[0], "the program", timeout=60)
        if proc.poll() is None:
            return proc, found
    raise SystemExit("the program did not start")


p, app = start()
wait_for(lambda: any(n.name == "Symbol in Autostart" for n in walk(app)), "the menus")

# "Symbol in Autostart": the entry appears and the item is checked.
assert not os.path.exists(entry)
assert not checked(app, "Symbol in Autostart")
press(app, "Symbol in Autostart")
wait_for(lambda: os.path.exists(entry), "the autostart entry")
wait_for(lambda: checked(app, "Symbol in Autostart"), "the check mark")

# A log-on on a GLib-based desktop starts the entry as gio does: a second Kelvano appears.
subprocess.run(["gio", "launch", entry], env=env, check=True)
wait_for(lambda: len(apps()) == 2, "Kelvano started from the autostart entry")
second = [a for a in apps() if a.get_process_id() != p.pid][0]
press(second, "Beenden")
wait_for(lambda: len(apps()) == 1, "the second Kelvano to end")

# A second click removes the entry and the check mark.
press(app, "Symbol in Autostart")
wait_for(lambda: not os.path.exists(entry), "the entry to go")
wait_for(lambda: not checked(app, "Symbol in Autostart"), "the check mark to go")

# Music: off at first; "Musik ein/aus" plays the program folder's sample piece.
assert showing(app, "Musik ausgeschaltet"), "the music-off note shows on a first start"
assert not streaming(p.pid)
press(app, "Musik ein/aus")
wait_for(lambda: streaming(p.pid), "the sample piece to play")
wait_for(lambda: checked(app, "Musik ein/aus"), "the music check mark")
wait_for(lambda: not showing(app, "Musik ausgeschaltet"), "the music-off note to hide")

# A click on the note stops it for the moment; the item stays checked.
click(app, "Musik eingeschaltet")
wait_for(lambda: showing(app, "Musik ausgeschaltet"), "the music-off note to show")
wait_for(lambda: not streaming(p.pid), "the music to stop")
assert checked(app, "Musik ein/aus")

press(app, "Beenden")
p.wait(timeout=20)
print("the autostart entry and the music behave as a new user expects")
