"""Drives the HTML window through the accessibility bus and looks at the screen."""
import http.server, os, shutil, sqlite3, subprocess, sys, threading, time

import pyatspi

folder = sys.argv[1]
home = os.environ["HOME"]
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb")

# Verses and stationery where a user keeps them: folders with blanks.
verses = os.path.join(home, "Meine Verse", "verse.htm")
paper = os.path.join(home, "Mein Briefpapier")
os.makedirs(os.path.dirname(verses))
shutil.copy(os.path.join(folder, "TIPP_DES_TAGES.HTM"), verses)
os.makedirs(paper)
for name in ("Briefpapier-Rosen.htm", "Papier-Rosen.svg"):
    shutil.copy(os.path.join(folder, name), paper)
os.makedirs(os.path.join(home, ".config", "Kelvano"))
db = sqlite3.connect(os.path.join(home, ".config", "Kelvano", "Kelvano.sqlite"))
db.execute("CREATE TABLE settings (section TEXT NOT NULL COLLATE NOCASE, key TEXT NOT NULL COLLATE NOCASE,"
           " value TEXT NOT NULL, created INTEGER PRIMARY KEY AUTOINCREMENT, UNIQUE(section, key))")
for key, value in (("letzte Datei", verses), ("HTML-Briefpapier", os.path.join(paper, "Briefpapier-Rosen.htm"))):
    db.execute("INSERT INTO settings(section, key, value) VALUES('Optionen', ?, ?)", (key, value))
db.commit()
db.close()

# A page on 127.0.0.1.
site = os.path.join(home, "site")
os.makedirs(site)
with open(os.path.join(site, "index.html"), "w") as f:
    f.write("<html><body style='background:#00ff00'><h1>Vom Server</h1></body></html>")
requests = []


class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=site, **kwargs)

    def log_message(self, *args):
        requests.append(self.path)


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
threading.Thread(target=server.serve_forever, daemon=True).start()
address = f"127.0.0.1:{server.server_address[1]}/"


def until(predicate, what, timeout=30):
    end = time.time() + timeout
    while time.time() < end:
        result = predicate()
        if result:
            return result
        time.sleep(0.3)
    raise SystemExit("timed out waiting for " + what)


def nodes(node, depth=0):
    yield node
    for i in range(node.childCount if depth < 40 else 0):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child, depth + 1)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name and "kelvano" in app.name.lower():
            return app
    return None


def named(name, roles=(pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_PUSH_BUTTON)):
    return next((n for n in nodes(app) if n.name == name and n.getRole() in roles), None)


def screen_share(colour, tolerance=12):
    """The share of screen pixels near a colour."""
    shot = os.path.join(home, "shot.ppm")
    subprocess.run(["import", "-window", "root", "-depth", "8", shot], check=True)
    with open(shot, "rb") as f:
        data = f.read()
    header_end = 0
    for _ in range(4):  # "P6", width, height, maxval separated by white space
        while data[header_end:header_end + 1].isspace():
            header_end += 1
        while not data[header_end:header_end + 1].isspace():
            header_end += 1
    pixels = data[header_end + 1:]
    hits = sum(1 for i in range(0, len(pixels) - 2, 3 * 7)
               if all(abs(pixels[i + k] - colour[k]) <= tolerance for k in range(3)))
    return hits / (len(pixels) / (3 * 7))


# Under load Xvfb may still be coming up when the session starts.
until(lambda: subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True).returncode == 0, "the display", 60)

def start():
    # A display that drops the first connection under heavy load gets a second and third try.
    for _ in range(3):
        proc = subprocess.Popen([os.path.join(folder, "kelvano")], env=env)
        found = until(lambda: proc.poll() is not None or application(), "the program", 60)
        if proc.poll() is None:
            return proc, found
    raise SystemExit("the program did not start")


program, app = start()
try:
    document = os.path.join(folder, "Kelvano.htm")
    user_document = os.path.join(home, ".local", "share", "Kelvano", "Kelvano.htm")
    def composed():
        for path in (user_document, document):
            if os.path.exists(path) and "Mein%20Briefpapier/Papier-Rosen.svg" in open(path, encoding="ascii").read():
                return True
        return False
    until(composed, "the page composed on the stationery")
    # The rose stationery's light pink fills the view.
    until(lambda: screen_share((0xFF, 0xF0, 0xF3), 10) > 0.01, "the stationery's background on screen")

    until(lambda: named("  Adre&sse  ") or named("  Adresse  "), "the address item").queryAction().doAction(0)
    combo = until(lambda: next((n for n in nodes(app) if n.getRole() == pyatspi.ROLE_COMBO_BOX), None),
                  "the address window")
    edit = until(lambda: next((n for n in nodes(combo) if n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)), None),
                 "the address field")
    editable = edit.queryEditableText()
    editable.setTextContents(address)
    edit.queryComponent().grabFocus()
    time.sleep(0.5)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    until(lambda: "/" in requests, "the request to 127.0.0.1")
    until(lambda: screen_share((0x00, 0xFF, 0x00), 4) > 0.01, "the served page on screen")
    until(lambda: any(n.name == "Internet" for n in nodes(app)), "panel 3 reporting the internet")

    back = until(lambda: named("  <  "), "the back item")
    back.queryAction().doAction(0)
    until(lambda: screen_share((0xFF, 0xF0, 0xF3), 10) > 0.01, "the program's page again")
    until(lambda: screen_share((0x00, 0xFF, 0x00), 4) < 0.001, "the served page gone")
    print("html window: stationery shown, address served, back works")
finally:
    program.kill()
    program.wait()
    server.shutdown()
