"""Drives the real program through the accessibility bus (AT-SPI), as a screen reader would."""
import os, sqlite3, subprocess, sys, time

import pyatspi

program = sys.argv[1]
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb")
db_path = os.path.join(os.environ["XDG_CONFIG_HOME"], "Kelvano", "Kelvano.sqlite")


def find_app(timeout=60):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name and "kelvano" in app.name.lower():
                return app
        time.sleep(0.3)
    raise SystemExit("the program did not appear on the accessibility bus")


def walk(node, depth=0):
    yield node
    if depth > 40:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def texts(app):
    out = []
    for n in walk(app):
        out.append(n.name or "")
        try:
            t = n.queryText()
            out.append(t.getText(0, t.characterCount))
        except NotImplementedError:
            pass
    return out


def wait_for(predicate, what, timeout=45):
    end = time.time() + timeout
    while time.time() < end:
        if predicate():
            return
        time.sleep(0.3)
    raise SystemExit("timed out waiting for " + what)


def press(app, name):
    for n in walk(app):
        if n.name == name and n.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_PUSH_BUTTON):
            n.queryAction().doAction(0)
            return
    raise SystemExit("no item named " + name)


# First start: no settings at all.
p = subprocess.Popen([program], env=env)
app = find_app()
wait_for(lambda: any("Nicht gefunden:" in t for t in texts(app)), "the not-found text")
all_text = texts(app)
assert any(t.startswith("0  Nicht gefunden.") for t in all_text), "panel 1 names the missing file"
press(app, "Beenden")
p.wait(timeout=60)
row = sqlite3.connect(db_path).execute(
    "SELECT value FROM settings WHERE section='Optionen' AND key='letzte Datei'").fetchone()
assert row is not None and row[0] == "0", f"letzte Datei stored as {row}"

# A real source remembered as the last file is read at the next start.
source = os.path.join(os.environ["HOME"], "Sprüche des Tages.txt")
with open(source, "wb") as f:
    f.write("Erste Zeile\r\nZweite Zeile\r\nDritte Zeile\r\n".encode("cp1252"))
db = sqlite3.connect(db_path)
db.execute("UPDATE settings SET value=? WHERE section='Optionen' AND key='letzte Datei'", (source,))
db.commit()
db.close()
p = subprocess.Popen([program], env=env)
app = find_app()
wait_for(lambda: any("Sprüche des Tages.txt" in t for t in texts(app)), "the source's name in the status bar")
assert not any("Nicht gefunden:" in t for t in texts(app))
press(app, "Beenden")
p.wait(timeout=60)
print("first start and second start behave as a new user expects")
