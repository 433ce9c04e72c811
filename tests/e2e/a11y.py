"""What the end-to-end checks share: the program's settings, its start, its accessible tree (AT-SPI) and
screenshots.

Python puts a script's own folder first on its path, so the checks beside this module import it as it is;
their wrappers run them with -B, which keeps bytecode caches out of the source tree.
"""
import os, sqlite3, subprocess, time

import pyatspi

# What a user can press: menu items, checkable ones and buttons.
PRESSABLE = (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_PUSH_BUTTON)


def environment(**extra):
    """The caller's environment with Qt's accessibility switched on for an X display."""
    return dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb",
                **extra)


def settings_path():
    return os.path.join(os.environ["XDG_CONFIG_HOME"], "Kelvano", "Kelvano.sqlite")


def write_settings(options):
    """A new settings store holding these ("Optionen", key, value) rows, laid out as the program lays it out."""
    path = settings_path()
    os.makedirs(os.path.dirname(path))
    db = sqlite3.connect(path)
    db.execute("CREATE TABLE settings (section TEXT NOT NULL COLLATE NOCASE, key TEXT NOT NULL COLLATE NOCASE,"
               " value TEXT NOT NULL, created INTEGER PRIMARY KEY AUTOINCREMENT, UNIQUE(section, key))")
    db.executemany("INSERT INTO settings(section, key, value) VALUES('Optionen', ?, ?)", options)
    db.commit()
    db.close()


def wait_for(predicate, what, timeout=30):
    """The predicate's first true result, polled; a time-out ends the check with what it waited for."""
    end = time.time() + timeout
    while time.time() < end:
        result = predicate()
        if result:
            return result
        time.sleep(0.3)
    raise SystemExit("timed out waiting for " + what)


def display_ready():
    """Under load Xvfb may still be coming up when the session starts."""
    return subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True).returncode == 0


def applications():
    return [a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name and "kelvano" in a.name.lower()]


def application():
    return next(iter(applications()), None)


def start(argv, env):
    """The running program and its application node."""
    # A display that drops the first connection under heavy load gets a second and third try.
    for _ in range(3):
        proc = subprocess.Popen(argv, env=env)
        found = wait_for(lambda: proc.poll() is not None or application(), "the program", 60)
        if proc.poll() is None:
            return proc, found
    raise SystemExit("the program did not start")


def walk(node, depth=0):
    """Every node below node, node first; the depth limit guards against a tree that loops."""
    yield node
    if depth > 40:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def texts(root):
    """Every name and every text content below root, as a screen reader would read them."""
    out = []
    for n in walk(root):
        out.append(n.name or "")
        try:
            t = n.queryText()
            out.append(t.getText(0, t.characterCount))
        except NotImplementedError:
            pass
    return out


def find(root, name, roles=None, prefix=False, showing=False):
    """The first node named name (or whose name starts so) in one of the roles, or None."""
    for n in walk(root):
        if ((n.name or "").startswith(name) if prefix else n.name == name) \
                and (roles is None or n.getRole() in roles) \
                and (not showing or n.getState().contains(pyatspi.STATE_SHOWING)):
            return n
    return None


def need(root, name, roles=None, prefix=False, showing=False):
    """As find, but a missing node ends the check at once."""
    n = find(root, name, roles, prefix, showing)
    if n is None:
        raise SystemExit(("nothing showing named " if showing else "no item named ") + name)
    return n


def press(root, name, roles=PRESSABLE, prefix=False):
    need(root, name, roles, prefix).queryAction().doAction(0)


def click(node):
    """A real pointer click in the node's middle, for what reacts to the mouse and not to actions."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2),
                    "click", "1"], check=True)


def screenshot(window="root"):
    """A window's (or the screen's) width, height and packed RGB bytes, read from a binary PPM."""
    data = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"], check=True,
                          capture_output=True).stdout
    parts, pos = [], 0
    while len(parts) < 4:  # magic, width, height, maximum, each ended by white space
        while data[pos:pos + 1].isspace():
            pos += 1
        begin = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        parts.append(data[begin:pos])
    pos += 1
    if parts[0] != b"P6" or parts[3] != b"255":
        raise SystemExit("unexpected picture format from import")
    width, height = int(parts[1]), int(parts[2])
    return width, height, data[pos:pos + width * height * 3]
