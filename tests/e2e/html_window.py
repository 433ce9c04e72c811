"""Drives the HTML window through the accessibility bus and looks at the screen."""
import http.server, os, shutil, subprocess, sys, threading, time

import pyatspi

import a11y

folder = sys.argv[1]
home = os.environ["HOME"]
env = a11y.environment()

# Verses and stationery where a user keeps them: folders with blanks.
verses = os.path.join(home, "Meine Verse", "verse.htm")
paper = os.path.join(home, "Mein Briefpapier")
os.makedirs(os.path.dirname(verses))
shutil.copy(os.path.join(folder, "TIPP_DES_TAGES.HTM"), verses)
os.makedirs(paper)
for name in ("Briefpapier-Rosen.htm", "Papier-Rosen.svg"):
    shutil.copy(os.path.join(folder, name), paper)
a11y.write_settings([("letzte Datei", verses),
                     ("HTML-Briefpapier", os.path.join(paper, "Briefpapier-Rosen.htm"))])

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


def screen_share(colour, tolerance=12):
    """The share of screen pixels near a colour."""
    _, _, pixels = a11y.screenshot()
    hits = sum(1 for i in range(0, len(pixels) - 2, 3 * 7)
               if all(abs(pixels[i + k] - colour[k]) <= tolerance for k in range(3)))
    return hits / (len(pixels) / (3 * 7))


a11y.wait_for(a11y.display_ready, "the display", 60)
program, app = a11y.start([os.path.join(folder, "kelvano")], env)
try:
    document = os.path.join(folder, "Kelvano.htm")
    user_document = os.path.join(home, ".local", "share", "Kelvano", "Kelvano.htm")
    def composed():
        for path in (user_document, document):
            if os.path.exists(path) and "Mein%20Briefpapier/Papier-Rosen.svg" in open(path, encoding="ascii").read():
                return True
        return False
    a11y.wait_for(composed, "the page composed on the stationery")
    # The rose stationery's light pink fills the view.
    a11y.wait_for(lambda: screen_share((0xFF, 0xF0, 0xF3), 10) > 0.01, "the stationery's background on screen")

    a11y.wait_for(lambda: a11y.find(app, "  Adre&sse  ", a11y.PRESSABLE)
                  or a11y.find(app, "  Adresse  ", a11y.PRESSABLE), "the address item").queryAction().doAction(0)
    combo = a11y.wait_for(lambda: next((n for n in a11y.walk(app) if n.getRole() == pyatspi.ROLE_COMBO_BOX), None),
                          "the address window")
    edit = a11y.wait_for(lambda: next((n for n in a11y.walk(combo)
                                       if n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)), None),
                         "the address field")
    editable = edit.queryEditableText()
    editable.setTextContents(address)
    edit.queryComponent().grabFocus()
    time.sleep(0.5)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    a11y.wait_for(lambda: "/" in requests, "the request to 127.0.0.1")
    a11y.wait_for(lambda: screen_share((0x00, 0xFF, 0x00), 4) > 0.01, "the served page on screen")
    a11y.wait_for(lambda: a11y.find(app, "Internet"), "panel 3 reporting the internet")

    back = a11y.wait_for(lambda: a11y.find(app, "  <  ", a11y.PRESSABLE), "the back item")
    back.queryAction().doAction(0)
    a11y.wait_for(lambda: screen_share((0xFF, 0xF0, 0xF3), 10) > 0.01, "the program's page again")
    a11y.wait_for(lambda: screen_share((0x00, 0xFF, 0x00), 4) < 0.001, "the served page gone")
    print("html window: stationery shown, address served, back works")
finally:
    program.kill()
    program.wait()
    server.shutdown()
