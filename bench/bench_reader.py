#!/usr/bin/env python3
"""Runs bench_reader and prints the reading figures against their targets.

    bench/bench_reader.py [path/to/bench_reader]

The large inputs (about 1.4 GB) are written into a temporary folder under /tmp, which is removed
at the end. `wc -l` on the 100 MB source is timed here, in the same run. Each benchmark runs five
times and the medians of the processor time are compared: on a shared machine the wall-clock time
mostly measures the other processes (the wall-clock medians are printed too).
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.dirname(here)


def find_binary():
    if len(sys.argv) > 1:
        return sys.argv[1]
    for build in ("release", "pages-release", "dev"):
        path = os.path.join(root, "build", build, "bench", "bench_reader")
        if os.path.exists(path):
            return path
    sys.exit("bench_reader: no built benchmark (build a preset first)")


def best_of(runs, command):
    best = None
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
        took = time.perf_counter() - start
        best = took if best is None else min(best, took)
    return best


def main():
    binary = find_binary()
    data = tempfile.mkdtemp(prefix="kelvano-bench-", dir="/tmp")
    try:
        env = dict(os.environ, KELVANO_BENCH_DATA=data, QT_QPA_PLATFORM="offscreen")
        out = subprocess.run([binary, "--benchmark_format=json", "--benchmark_repetitions=5",
                              "--benchmark_report_aggregates_only=true"], env=env, check=True,
                             stdout=subprocess.PIPE, text=True).stdout
        results = {b["run_name"]: b for b in json.loads(out)["benchmarks"] if b.get("aggregate_name") == "median"}
        wc = best_of(3, ["wc", "-l", os.path.join(data, "full_100m.txt")])
    finally:
        shutil.rmtree(data, ignore_errors=True)

    def seconds(name, kind="cpu_time"):
        b = results[name]
        scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]
        return b[kind] * scale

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
    failed = False
    for name, value, target in rows:
        verdict = "" if target is None else ("ok" if value <= target else "OVER")
        failed |= verdict == "OVER"
        limit = "" if target is None else f"(target <= {target})"
        print(f"{name:45s} {value:8.3f}  {limit} {verdict}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
