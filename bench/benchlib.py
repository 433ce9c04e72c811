"""What the benchmark scripts share: finding and running a built benchmark on inputs in a throw-away
folder and reading its medians, and running programs under one Xvfb with a fresh home folder.
The scripts beside this file import it as `benchlib`."""
import contextlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TIME_SCALE = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def find_binary(name, builds):
    """The benchmark named on the command line, else `name` in the first of these build folders."""
    if len(sys.argv) > 1:
        return sys.argv[1]
    for build in builds:
        path = os.path.join(ROOT, "build", build, "bench", name)
        if os.path.exists(path):
            return path
    sys.exit(f"{name}: no built benchmark (build a preset first)")


@contextlib.contextmanager
def scratch_folder(prefix):
    """A folder under /tmp for a benchmark's inputs, removed at the end."""
    data = tempfile.mkdtemp(prefix=prefix, dir="/tmp")
    try:
        yield data
    finally:
        shutil.rmtree(data, ignore_errors=True)


def run_medians(binary, data, repetitions, stderr=None):
    """The median of `repetitions` runs of every benchmark in `binary`, by run name; the benchmark
    writes its inputs into `data`."""
    env = dict(os.environ, KELVANO_BENCH_DATA=data, QT_QPA_PLATFORM="offscreen")
    out = subprocess.run([binary, "--benchmark_format=json", f"--benchmark_repetitions={repetitions}",
                          "--benchmark_report_aggregates_only=true"], env=env, check=True,
                         stdout=subprocess.PIPE, stderr=stderr, text=True).stdout
    return {b["run_name"]: b for b in json.loads(out)["benchmarks"] if b.get("aggregate_name") == "median"}


def seconds(result, kind="cpu_time"):
    """A benchmark's time in seconds, whatever unit it was reported in."""
    return result[kind] * TIME_SCALE[result["time_unit"]]


def print_verdicts(rows):
    """Prints each (figure line, value, target) with its verdict, the value to stay at or below the
    target (None: no target); returns 1 if any is over, else 0."""
    failed = False
    for line, value, target in rows:
        if target is None:
            print(f"{line}  ")
            continue
        ok = value <= target
        failed |= not ok
        print(f"{line}  (target <= {target}) {'ok' if ok else 'OVER'}")
    return 1 if failed else 0


def build_and_runs(default_runs):
    """The build folder and the number of runs from the command line: [build dir] [runs]."""
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/release")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else default_runs
    return build, runs


@contextlib.contextmanager
def under_xvfb(display, home_prefix, **env):
    """An Xvfb on `display` and a fresh home folder, both gone at the end; yields the environment that
    starts programs on that display and in that home (its HOME), plus `env`."""
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    home = tempfile.mkdtemp(prefix=home_prefix)
    try:
        yield dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=home + "/.config",
                         XDG_DATA_HOME=home + "/.local/share", QT_QPA_PLATFORM="xcb", **env)
    finally:
        xvfb.kill()
        shutil.rmtree(home, ignore_errors=True)


def rss_kib(pid):
    """The resident memory of a process in KiB; 0 once it is gone."""
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0
