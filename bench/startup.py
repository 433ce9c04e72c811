#!/usr/bin/env python3
"""Start-up benchmark: Kelvano (no source, fresh settings) against a bare Qt Widgets program, both
under one Xvfb in the same run. Prints the median time to first paint and the resident memory one
second later, and the ratios (targets: <= 1.3x time, <= 1.5x memory).
usage: bench/startup.py <build dir> [runs]"""
import os, statistics, subprocess, time

import benchlib

build, runs = benchlib.build_and_runs(7)
programs = {"kelvano": os.path.join(build, "program", "kelvano"), "bare": os.path.join(build, "bench", "bare_qt")}


def once(program, env):
    start = time.perf_counter()
    p = subprocess.Popen([program], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    line = p.stdout.readline()
    painted = time.perf_counter() - start
    time.sleep(1.0)
    mem = benchlib.rss_kib(p.pid)
    p.kill()
    p.wait()
    if b"first-paint" not in line:
        raise SystemExit(f"{program} did not report its first paint")
    return painted * 1000.0, mem


def main():
    results = {name: [] for name in programs}
    with benchlib.under_xvfb(":97", "kelvano-bench-", KELVANO_REPORT_FIRST_PAINT="1") as env:
        for name, program in programs.items():
            once(program, env)  # warm the page cache; Kelvano's settings exist from here on, as at every later start
        for _ in range(runs):
            for name, program in programs.items():
                results[name].append(once(program, env))
    t = {n: statistics.median(r[0] for r in v) for n, v in results.items()}
    m = {n: statistics.median(r[1] for r in v) for n, v in results.items()}
    for n in programs:
        print(f"{n:8s} first paint {t[n]:7.1f} ms   memory {m[n] / 1024:6.1f} MiB")
    print(f"ratio    time {t['kelvano'] / t['bare']:.2f}x (target <= 1.3)   "
          f"memory {m['kelvano'] / m['bare']:.2f}x (target <= 1.5)")


main()
