#!/usr/bin/env python3
"""Runs bench_slides and prints the slide show's figures against their targets.

    bench/bench_slides.py [path/to/bench_slides]

The inputs (a folder of 10,000 files and 200 pictures of 150 KB, about 30 MB) are written into a
temporary folder under /tmp, which is removed at the end. The baselines run in the same process: a
minimal listing of the folder with Qt's QDirIterator (and, for comparison only, raw readdir into
byte strings), and cp of the pictures plus writing the pages.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.dirname(here)


def find_binary():
    if len(sys.argv) > 1:
        return sys.argv[1]
    for build in ("release", "slides-rel", "dev"):
        path = os.path.join(root, "build", build, "bench", "bench_slides")
        if os.path.exists(path):
            return path
    sys.exit("bench_slides: no built benchmark (build a preset first)")


def main():
    binary = find_binary()
    data = tempfile.mkdtemp(prefix="kelvano-bench-slides-", dir="/tmp")
    try:
        env = dict(os.environ, KELVANO_BENCH_DATA=data, QT_QPA_PLATFORM="offscreen")
        out = subprocess.run([binary, "--benchmark_format=json", "--benchmark_repetitions=3",
                              "--benchmark_report_aggregates_only=true"],
                             env=env, check=True, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout
    finally:
        shutil.rmtree(data, ignore_errors=True)
    results = {b["name"]: b for b in json.loads(out)["benchmarks"]}

    def seconds(name):
        # The median of the repetitions, in wall time (cp runs in a process of its own).
        b = next(v for k, v in results.items() if k.startswith(name + "/") and k.endswith("_median"))
        scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]
        return b["real_time"] * scale

    rows = [
        ("read 10,000 files / listing (QDirIterator)", "BM_ReadSlideFolder", "BM_MinimalListing", 2.0),
        ("read 10,000 files / raw readdir", "BM_ReadSlideFolder", "BM_ReaddirListing", None),
        ("export 200 pictures / cp + pages", "BM_ExportAlbum", "BM_CopyWithCpAndWritePages", 1.5),
    ]
    failed = False
    for label, ours, base, target in rows:
        a, b = seconds(ours), seconds(base)
        ratio = a / b
        ok = target is None or ratio <= target
        failed |= not ok
        verdict = "" if target is None else f"(target <= {target}) {'ok' if ok else 'OVER'}"
        print(f"{label:44s} {a * 1000:8.1f} ms / {b * 1000:8.1f} ms = {ratio:5.2f}  {verdict}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
