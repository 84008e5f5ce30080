"""Says whether a pane looks different on the screen now than in a screenshot.

usage: pane_changed.py BEFORE.ppm NOW.ppm X Y WIDTH HEIGHT SCALE
The pane's place and size are in the program's pixels; SCALE turns them into
the screenshots'. Exits with 0 when at least one pixel in a hundred of the
pane differs between the two shots, as when the map was drawn again for
another view; the pointer or a blinking cursor changes far fewer.
"""

import sys

from pane_coverage import read_ppm


def main():
    x, y, w, h = (int(v) for v in sys.argv[3:7])
    scale = float(sys.argv[7])
    width, height, before = read_ppm(sys.argv[1])
    now_width, now_height, now = read_ppm(sys.argv[2])
    if (width, height) != (now_width, now_height):
        return 0
    left, top = round(x * scale), round(y * scale)
    right, bottom = min(width, round((x + w) * scale)), min(height, round((y + h) * scale))
    changed = 0
    for row in range(top, bottom):
        start, end = 3 * (row * width + left), 3 * (row * width + right)
        a, b = before[start:end], now[start:end]
        if a != b:
            changed += sum(a[i:i + 3] != b[i:i + 3] for i in range(0, len(a), 3))
    return 0 if changed * 100 >= (right - left) * (bottom - top) else 1


if __name__ == "__main__":
    sys.exit(main())
