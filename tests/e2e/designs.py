"""Looks at the real window with X tools: keys for designs and frames, the pointer over a button."""
import os, subprocess, sys, time

import a11y

program = sys.argv[1]
env = dict(os.environ, QT_QPA_PLATFORM="xcb")


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def window_id():
    def found():
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Kelvano$"],
                              capture_output=True, text=True).stdout.split()
    return a11y.wait_for(found, "the window to show", 20)[0]


def shot(wid):
    """The window's pixels as rows of (r, g, b)."""
    width, height, pixels = a11y.screenshot(wid)
    return [[tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)] for y in range(height)]


def count(image, test, box=None):
    x0, y0, x1, y1 = box or (0, 0, len(image[0]), len(image))
    return sum(1 for y in range(y0, y1) for x in range(x0, x1) if test(image[y][x]))


def key(wid, keys):
    subprocess.run(["xdotool", "windowfocus", wid], capture_output=True)
    time.sleep(0.2)
    run("xdotool", "key", "--clearmodifiers", keys)
    time.sleep(0.8)


def pure_blue(p):
    return p == (0, 0, 255)


def lit_cyan(p):
    return p[0] < 150 and p[1] > 170 and p[2] > 200


def woody(p):
    return p[0] > p[1] + 25 > p[2] + 40 and p[0] > 90


proc = subprocess.Popen([program], env=env)
try:
    wid = window_id()
    time.sleep(2.5)
    first = shot(wid)
    if count(first, pure_blue) != 0:
        raise SystemExit("the standard design shows blue")

    key(wid, "shift+F6")
    blue = shot(wid)
    if count(blue, pure_blue) < 5000:
        raise SystemExit("Shift+F6 did not give the blue strip")

    # The end button: the last run of other pixels before the strip's last stretch of blue.
    rows = [y for y, row in enumerate(blue) if sum(1 for p in row if pure_blue(p)) > len(row) // 4]
    middle = rows[len(rows) // 2]
    row = blue[middle]
    blues = [x for x, p in enumerate(row) if pure_blue(p)]
    right_edge = blues[-1]
    x = right_edge
    while x > 0 and pure_blue(row[x]):
        x -= 1
    button_right = x
    while x > 0 and not pure_blue(row[x]):
        x -= 1
    button = (x + 1, middle - 15, button_right + 1, middle + 15)
    centre = ((button[0] + button[2]) // 2, middle)

    geometry = run("xdotool", "getwindowgeometry", wid)
    origin = [int(v) for v in geometry.split("Position: ")[1].split(" ")[0].split(",")]
    run("xdotool", "mousemove", str(origin[0] + 60), str(origin[1] + 100))
    time.sleep(0.3)
    resting = count(shot(wid), lit_cyan, button)
    run("xdotool", "mousemove", str(origin[0] + centre[0]), str(origin[1] + centre[1]))
    time.sleep(0.2)
    run("xdotool", "mousemove", str(origin[0] + centre[0] + 1), str(origin[1] + centre[1]))
    time.sleep(0.6)
    hovered = count(shot(wid), lit_cyan, button)
    run("xdotool", "mousemove", str(origin[0] + 60), str(origin[1] + 100))
    time.sleep(0.6)
    left = count(shot(wid), lit_cyan, button)
    if not (hovered > resting + 100 and left <= resting + 10):
        raise SystemExit(f"the end button did not light under the pointer ({resting}, {hovered}, {left})")

    key(wid, "ctrl+shift+F9")
    framed = shot(wid)
    if count(framed, woody) < 2000 or count(framed, pure_blue) < 5000:
        raise SystemExit("Ctrl+Shift+F9 did not lay the wood frame over the blue design")
    print("1 passed, 0 failed")
finally:
    proc.terminate()
    proc.wait(timeout=10)
