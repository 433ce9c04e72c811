"""Slide show and export through the accessibility bus, then the album in headless Chromium."""
import json, os, pathlib, shutil, sqlite3, subprocess, sys, time, urllib.parse

import pyatspi

program_dir = pathlib.Path(sys.argv[1])
home = pathlib.Path(os.environ["HOME"])
pictures = home / "Bilder"
pictures.mkdir()

# Pictures named as people name them: the case of the extension, "%", "#", umlauts, "&" and quotes.
samples = sorted(program_dir.glob("*.jpg"))
if len(samples) < 4 or not (program_dir / "Mohnwiese.bmp").exists():
    raise SystemExit("the sample pictures are missing from " + str(program_dir))
names = ["Rose.JPG", "100% #1.jpg", "Schöne Grüße & mehr.jpg", 'Er sagte "Hallo".jpg', "Mohnwiese.bmp"]
for name, sample in zip(names, samples[:4] + [program_dir / "Mohnwiese.bmp"]):
    shutil.copy(sample, pictures / name)

db_dir = pathlib.Path(os.environ["XDG_CONFIG_HOME"]) / "Kelvano"
db_dir.mkdir(parents=True)
db = sqlite3.connect(db_dir / "Kelvano.sqlite")
db.execute("CREATE TABLE IF NOT EXISTS settings (section TEXT NOT NULL COLLATE NOCASE,"
           " key TEXT NOT NULL COLLATE NOCASE, value TEXT NOT NULL,"
           " created INTEGER PRIMARY KEY AUTOINCREMENT, UNIQUE(section, key))")
for key, value in [("DiashowOrdner", str(pictures / "Rose.JPG")), ("Sekunden", "5"), ("Bildübergang", "12")]:
    db.execute("INSERT INTO settings(section, key, value) VALUES('Optionen', ?, ?)", (key, value))
db.commit()
db.close()

# The desktop's opener records what it was asked to open instead of starting a file manager.
bin_dir = home / "bin"
bin_dir.mkdir()
opened = home / "opened.txt"
opener = bin_dir / "xdg-open"
opener.write_text('#!/bin/sh\nprintf "%s\\n" "$@" >> "' + str(opened) + '"\n')
opener.chmod(0o755)

env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb",
           PATH=str(bin_dir) + os.pathsep + os.environ["PATH"])


def wait_for(predicate, what, timeout=30):
    end = time.time() + timeout
    while time.time() < end:
        if predicate():
            return
        time.sleep(0.3)
    raise SystemExit("timed out waiting for " + what)


# The program could not use the display (it went away under a crowded machine): the script may
# try again on a fresh one.
DISPLAY_LOST = 75


def find_app(program):
    found = []

    def look():
        if program.poll() is not None:
            sys.exit(DISPLAY_LOST)
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name and "kelvano" in app.name.lower():
                found.append(app)
                return True
        return False

    wait_for(look, "the program on the accessibility bus")
    return found[0]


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


def node(app, starts, roles):
    for n in walk(app):
        if (n.name or "").startswith(starts) and n.getRole() in roles:
            return n
    return None


def click(n):
    box = n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2),
                    "click", "1"], check=True)


def press(app, name):
    n = node(app, name, (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_MENU_ITEM))
    if n is None:
        raise SystemExit("no item named " + name)
    n.queryAction().doAction(0)


try:
    wait_for(lambda: subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True).returncode == 0,
             "the display")
except SystemExit:
    sys.exit(DISPLAY_LOST)
program = subprocess.Popen([str(program_dir / "kelvano")], env=env)
try:
    app = find_app(program)
    wait_for(lambda: node(app, "Diashow", (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM)) is not None,
             "the menus")

    # "Diashow" reads the chosen folder: five pictures, the first one shown.
    press(app, "Diashow")
    wait_for(lambda: any(t == "Diashow 1/5" for t in texts(app)), "the first of five pictures")

    # "Exportieren..." asks once (answer "Ja"), writes the album, shows it and opens its folder.
    menu = node(app, "Datei", (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM))
    if menu is None:
        raise SystemExit("no file menu in the menu bar")
    click(menu)
    wait_for(lambda: node(app, "Exportieren", (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM)) is not None
             and node(app, "Exportieren", (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM)).getState()
             .contains(pyatspi.STATE_SHOWING), "the file menu")
    click(node(app, "Exportieren", (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM)))
    wait_for(lambda: node(app, "Ja", (pyatspi.ROLE_PUSH_BUTTON,)) is not None, "the export question")
    click(node(app, "Ja", (pyatspi.ROLE_PUSH_BUTTON,)))
    wait_for(lambda: opened.exists(), "the export folder opened in the file manager")
    folders = [p for p in pictures.iterdir() if p.is_dir() and p.name.startswith("Diashow  ")]
    if len(folders) != 1:
        raise SystemExit("expected one export folder, found " + str(folders))
    album = folders[0]
    asked = opened.read_text().strip()
    if asked not in (album.as_uri(), str(album)):
        raise SystemExit("the opener was asked for " + asked + ", not " + album.as_uri())
    wait_for(lambda: any(t.startswith("Siehe ? - ") for t in texts(app)), "the caption naming the export folder")
    press(app, "Beenden")
    program.wait(timeout=30)
finally:
    if program.poll() is None:
        program.kill()

for name in names:
    if not (album / name).is_file():
        raise SystemExit("no copy of " + name)
pages = sorted(album.glob("*.htm"))
expected = ["album001.htm"] + ["diashow%03d.htm" % i for i in range(0, 6)]
if [p.name for p in pages] != expected:
    raise SystemExit("pages written: " + str([p.name for p in pages]))

# Chromium loads every page and reports each picture it could show and each link it could follow.
check = home / "check"
check.mkdir()
checker = check / "checker.html"
checker.write_text("""<html><body><pre id=out></pre><script>
const pages = %s;
const out = document.getElementById('out');
function say(line) { out.textContent += line + '\\n'; }
function exists(url) {
  return new Promise(done => {
    const x = new XMLHttpRequest();
    x.open('GET', url);
    x.onload = () => done(true);
    x.onerror = () => done(false);
    try { x.send(); } catch (e) { done(false); }
  });
}
async function run() {
  for (const page of pages) {
    const frame = document.createElement('iframe');
    frame.src = page;
    document.body.appendChild(frame);
    await new Promise(done => frame.onload = done);
    const doc = frame.contentDocument;
    say('PAGE ' + page + ' ' + doc.images.length + ' ' + doc.querySelectorAll('a[href]').length);
    for (const img of doc.images) {
      await (img.complete ? Promise.resolve() : new Promise(done => { img.onload = done; img.onerror = done; }));
      say('IMG ' + (img.naturalWidth > 0) + ' ' + img.src);
    }
    for (const a of doc.querySelectorAll('a[href]')) say('LINK ' + (await exists(a.href)) + ' ' + a.href);
    for (const meta of doc.querySelectorAll('meta[http-equiv=Refresh]')) {
      const target = new URL(meta.content.split('URL=')[1], frame.src).href;
      say('REFRESH ' + (await exists(target)) + ' ' + target);
    }
    frame.remove();
  }
  say('DONE');
}
run();
</script></body></html>""" % json.dumps([p.as_uri() for p in pages]))

result = subprocess.run(
    ["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
     "--disable-component-update", "--disable-sync", "--user-data-dir=" + str(check / "profile"),
     "--allow-file-access-from-files", "--virtual-time-budget=20000", "--dump-dom", checker.as_uri()],
    capture_output=True, text=True, timeout=120)
report = result.stdout.split('<pre id="out">', 1)[-1].split("</pre>", 1)[0]
report = report.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", '"')
lines = report.splitlines()
if "DONE" not in lines:
    raise SystemExit("Chromium did not finish the check:\n" + result.stdout[-2000:] + result.stderr[-2000:])
failures = [l for l in lines if l.split(" ", 1)[0] in ("IMG", "LINK", "REFRESH") and l.split(" ")[1] != "true"]
if failures:
    raise SystemExit("unresolved in Chromium:\n" + "\n".join(failures))
images = [l for l in lines if l.startswith("IMG ")]
links = [l for l in lines if l.startswith("LINK ")]
refreshes = [l for l in lines if l.startswith("REFRESH ")]
# Five slide pages with one picture each, one album page with five thumbnails.
if len(images) != 10 or len(refreshes) != 5 or len(links) < 40:
    raise SystemExit("unexpected counts: %d pictures, %d links, %d refreshes\n%s"
                     % (len(images), len(links), len(refreshes), report))
for name in names:
    if not any(l.startswith("IMG true ") and l.endswith("/" + urllib.parse.quote(name, safe="")) for l in images):
        raise SystemExit("Chromium showed no picture of " + name)
print("album of %d pages: %d pictures shown, %d links and %d refreshes followed"
      % (len(pages), len(images), len(links), len(refreshes)))
