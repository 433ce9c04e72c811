#!/usr/bin/env python3
"""What the HTML window costs: Kelvano started on a plain-text source and on an HTML source, both
under one Xvfb in the same run, against the bare Qt program. Prints the resident memory of the
program (and of the web engine's helper processes) after the first page, whether Qt WebEngine is
mapped, and the memory after ten more pages, so that the engine is seen to cost once.
usage: bench/html_memory.py <build dir> [runs]"""
import os, shutil, sqlite3, statistics, subprocess, time

import benchlib
from benchlib import rss_kib

build, runs = benchlib.build_and_runs(3)
kelvano = os.path.join(build, "program", "kelvano")
bare = os.path.join(build, "bench", "bare_qt")
SETTLE = 4.0


def children(pid):
    out = subprocess.run(["pgrep", "-P", str(pid)], capture_output=True, text=True).stdout.split()
    found = [int(p) for p in out]
    for c in list(found):
        found += children(c)
    return found


def maps_webengine(pid):
    with open(f"/proc/{pid}/maps") as f:
        return "libQt6WebEngineCore" in f.read()


def seed(home, source):
    path = os.path.join(home, ".config", "Kelvano")
    os.makedirs(path, exist_ok=True)
    db = sqlite3.connect(os.path.join(path, "Kelvano.sqlite"))
    db.execute("CREATE TABLE IF NOT EXISTS settings (section TEXT NOT NULL COLLATE NOCASE,"
               " key TEXT NOT NULL COLLATE NOCASE, value TEXT NOT NULL,"
               " created INTEGER PRIMARY KEY AUTOINCREMENT, UNIQUE(section, key))")
    db.execute("INSERT OR REPLACE INTO settings(section, key, value) VALUES('Optionen', 'letzte Datei', ?)", (source,))
    db.commit()
    db.close()


def step_pages(display, count):
    env = dict(os.environ, DISPLAY=display)
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Morandel"], env=env,
                         capture_output=True, text=True).stdout.split()
    for _ in range(count):
        if ids:
            subprocess.run(["xdotool", "key", "--window", ids[0], "Right"], env=env)
        time.sleep(0.3)


def once(program, env, source=None, pages=0):
    home = env["HOME"]
    shutil.rmtree(os.path.join(home, ".config"), ignore_errors=True)
    if source:
        seed(home, source)
    p = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    time.sleep(SETTLE)
    first = rss_kib(p.pid) + sum(rss_kib(c) for c in children(p.pid))
    engine = maps_webengine(p.pid)
    later = first
    if pages:
        step_pages(env["DISPLAY"], pages)
        time.sleep(1.0)
        later = rss_kib(p.pid) + sum(rss_kib(c) for c in children(p.pid))
    p.kill()
    p.wait()
    return first, engine, later


def main():
    html = os.path.join(build, "program", "TIPP_DES_TAGES.HTM")
    rows = {"bare": [], "text": [], "html": []}
    with benchlib.under_xvfb(":96", "kelvano-htmlmem-") as env:
        text = os.path.join(env["HOME"], "verse.txt")
        with open(text, "w", encoding="cp1252") as f:
            f.write("".join(f"Vers {i}: Der HERR ist mein Hirte.\r\n" for i in range(200)))
        for _ in range(runs):
            rows["bare"].append(once(bare, env))
            rows["text"].append(once(kelvano, env, text))
            rows["html"].append(once(kelvano, env, html, pages=10))
    med = {k: statistics.median(r[0] for r in v) / 1024 for k, v in rows.items()}
    later = statistics.median(r[2] for r in rows["html"]) / 1024
    print(f"bare Qt program         {med['bare']:7.1f} MiB")
    print(f"text window             {med['text']:7.1f} MiB  ({med['text'] / med['bare']:.2f}x bare, target <= 1.5)"
          f"  WebEngine loaded: {any(r[1] for r in rows['text'])}")
    print(f"HTML window, 1st page   {med['html']:7.1f} MiB  (WebEngine and its helpers: +{med['html'] - med['text']:.1f} MiB)"
          f"  WebEngine loaded: {all(r[1] for r in rows['html'])}")
    print(f"HTML window, 11th page  {later:7.1f} MiB  (+{later - med['html']:.1f} MiB for ten more pages)")


main()
