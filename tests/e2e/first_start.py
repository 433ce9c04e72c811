"""Drives the real program through the accessibility bus (AT-SPI), as a screen reader would."""
import os, sqlite3, subprocess, sys

import a11y

program = sys.argv[1]
env = a11y.environment()
db_path = a11y.settings_path()

# First start: no settings at all.
p = subprocess.Popen([program], env=env)
app = a11y.wait_for(a11y.application, "the program on the accessibility bus", 60)
a11y.wait_for(lambda: any("Nicht gefunden:" in t for t in a11y.texts(app)), "the not-found text", 45)
all_text = a11y.texts(app)
assert any(t.startswith("0  Nicht gefunden.") for t in all_text), "panel 1 names the missing file"
a11y.press(app, "Beenden")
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
app = a11y.wait_for(a11y.application, "the program on the accessibility bus", 60)
a11y.wait_for(lambda: any("Sprüche des Tages.txt" in t for t in a11y.texts(app)), "the source's name in the status bar",
              45)
assert not any("Nicht gefunden:" in t for t in a11y.texts(app))
a11y.press(app, "Beenden")
p.wait(timeout=60)
print("first start and second start behave as a new user expects")
