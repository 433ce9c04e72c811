#!/usr/bin/env python3
"""Runs bench_reader and prints the reading figures against their targets.

    bench/bench_reader.py [path/to/bench_reader]

The large inputs (about 1.4 GB) are written into a temporary folder under /tmp, which is removed
at the end. `wc -l` on the 100 MB source is timed here, in the same run. Each benchmark runs five
times and the medians of the processor time are compared: on a shared machine the wall-clock time
mostly measures the other processes (the wall-clock medians are printed too).
"""
import os
import subprocess
import sys
import time

import benchlib


def best_of(runs, command):
    best = None
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
        took = time.perf_counter() - start
        best = took if best is None else min(best, took)
    return best


def main():
    binary = benchlib.find_binary("bench_reader", ("release", "pages-release", "dev"))
    with benchlib.scratch_folder("kelvano-bench-") as data:
        results = benchlib.run_medians(binary, data, 5)
        wc = best_of(3, ["wc", "-l", os.path.join(data, "full_100m.txt")])

    def seconds(name, kind="cpu_time"):
        return benchlib.seconds(results[name], kind)

    full = seconds("BM_FullPlainText/iterations:5")
    rows = [
        ("quick read, 1 GB / 1 KB plain text", seconds("BM_QuickPlainText/1") / seconds("BM_QuickPlainText/0"), 1.05),
        ("quick read, 200 MB / 1 KB HTML", seconds("BM_QuickHtml/1") / seconds("BM_QuickHtml/0"), 1.05),
        ("full read 100 MB / reference line loop", full / seconds("BM_ReferenceLineLoop/iterations:5"), 1.5),
        ("full read 100 MB / wc -l", full / wc, None),
        ("peak memory / file size", results["BM_FullPlainText/iterations:5"]["peak_per_file_byte"], 3.0),
        ("yielding / full read", seconds("BM_YieldingOfAFullRead/iterations:5") / full, 0.10),
        ("HTML <p> read, 20 MB / 10 MB",
         seconds("BM_FullHtml/0/1/iterations:5") / seconds("BM_FullHtml/0/0/iterations:5"), 2.2),
        ("HTML <br> read, 20 MB / 10 MB",
         seconds("BM_FullHtml/1/1/iterations:5") / seconds("BM_FullHtml/1/0/iterations:5"), 2.2),
        # No target: the cutting loop alone on a document of one line (16 MB of text at 8 MB).
        ("one-line document cut, 8 MB / 4 MB",
         seconds("BM_CutOneLineDocument/8") / seconds("BM_CutOneLineDocument/4"), None),
    ]
    print(f"full read 100 MB: {full * 1000:.0f} ms processor time, wc -l: {wc * 1000:.0f} ms")
    for name in sorted(results):
        print(f"  {name:45s} cpu {seconds(name) * 1e3:9.3f} ms   wall {seconds(name, 'real_time') * 1e3:9.3f} ms")
    return benchlib.print_verdicts((f"{name:45s} {value:8.3f}", value, target) for name, value, target in rows)


if __name__ == "__main__":
    sys.exit(main())
