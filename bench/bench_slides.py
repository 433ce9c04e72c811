#!/usr/bin/env python3
"""Runs bench_slides and prints the slide show's figures against their targets.

    bench/bench_slides.py [path/to/bench_slides]

The inputs (a folder of 10,000 files and 200 pictures of 150 KB, about 30 MB) are written into a
temporary folder under /tmp, which is removed at the end. The baselines run in the same process: a
minimal listing of the folder with Qt's QDirIterator (and, for comparison only, raw readdir into
byte strings), and cp of the pictures plus writing the pages.
"""
import subprocess
import sys

import benchlib


def main():
    binary = benchlib.find_binary("bench_slides", ("release", "slides-rel", "dev"))
    with benchlib.scratch_folder("kelvano-bench-slides-") as data:
        results = benchlib.run_medians(binary, data, 3, stderr=subprocess.DEVNULL)

    def seconds(name):
        # The median of the repetitions, in wall time (cp runs in a process of its own).
        return benchlib.seconds(next(v for k, v in results.items() if k.startswith(name + "/")), "real_time")

    rows = [
        ("read 10,000 files / listing (QDirIterator)", "BM_ReadSlideFolder", "BM_MinimalListing", 2.0),
        ("read 10,000 files / raw readdir", "BM_ReadSlideFolder", "BM_ReaddirListing", None),
        ("export 200 pictures / cp + pages", "BM_ExportAlbum", "BM_CopyWithCpAndWritePages", 1.5),
    ]

    def figure(label, ours, base, target):
        a, b = seconds(ours), seconds(base)
        return f"{label:44s} {a * 1000:8.1f} ms / {b * 1000:8.1f} ms = {a / b:5.2f}", a / b, target

    return benchlib.print_verdicts(figure(*row) for row in rows)


if __name__ == "__main__":
    sys.exit(main())
