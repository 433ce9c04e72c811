"""Slide show and export through the accessibility bus, then the album in headless Chromium."""
import json, os, pathlib, shutil, subprocess, sys, urllib.parse

import pyatspi

import a11y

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

a11y.write_settings([("DiashowOrdner", str(pictures / "Rose.JPG")), ("Sekunden", "5"), ("Bildübergang", "12")])

# The desktop's opener records what it was asked to open instead of starting a file manager.
bin_dir = home / "bin"
bin_dir.mkdir()
opened = home / "opened.txt"
opener = bin_dir / "xdg-open"
opener.write_text('#!/bin/sh\nprintf "%s\\n" "$@" >> "' + str(opened) + '"\n')
opener.chmod(0o755)

env = a11y.environment(PATH=str(bin_dir) + os.pathsep + os.environ["PATH"])

# The program could not use the display (it went away under a crowded machine): the script may
# try again on a fresh one.
DISPLAY_LOST = 75
MENU_ITEMS = (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM)


def find_app(program):
    def look():
        if program.poll() is not None:
            sys.exit(DISPLAY_LOST)
        return a11y.application()

    return a11y.wait_for(look, "the program on the accessibility bus")


try:
    a11y.wait_for(a11y.display_ready, "the display")
except SystemExit:
    sys.exit(DISPLAY_LOST)
program = subprocess.Popen([str(program_dir / "kelvano")], env=env)
try:
    app = find_app(program)
    a11y.wait_for(lambda: a11y.find(app, "Diashow", MENU_ITEMS, prefix=True) is not None, "the menus")

    # "Diashow" reads the chosen folder: five pictures, the first one shown.
    a11y.press(app, "Diashow", prefix=True)
    a11y.wait_for(lambda: any(t == "Diashow 1/5" for t in a11y.texts(app)), "the first of five pictures")

    # "Exportieren..." asks once (answer "Ja"), writes the album, shows it and opens its folder.
    menu = a11y.find(app, "Datei", (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM), prefix=True)
    if menu is None:
        raise SystemExit("no file menu in the menu bar")
    a11y.click(menu)

    def export():
        return a11y.find(app, "Exportieren", MENU_ITEMS, prefix=True)
    a11y.wait_for(lambda: export() is not None and export().getState().contains(pyatspi.STATE_SHOWING), "the file menu")
    a11y.click(export())
    a11y.click(a11y.wait_for(lambda: a11y.find(app, "Ja", (pyatspi.ROLE_PUSH_BUTTON,), prefix=True),
                             "the export question"))
    a11y.wait_for(lambda: opened.exists(), "the export folder opened in the file manager")
    folders = [p for p in pictures.iterdir() if p.is_dir() and p.name.startswith("Diashow  ")]
    if len(folders) != 1:
        raise SystemExit("expected one export folder, found " + str(folders))
    album = folders[0]
    asked = opened.read_text().strip()
    if asked not in (album.as_uri(), str(album)):
        raise SystemExit("the opener was asked for " + asked + ", not " + album.as_uri())
    a11y.wait_for(lambda: any(t.startswith("Siehe ? - ") for t in a11y.texts(app)),
                  "the caption naming the export folder")
    a11y.press(app, "Beenden", prefix=True)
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
