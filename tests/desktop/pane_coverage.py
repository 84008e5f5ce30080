"""Says whether a pane of a screenshot is plotted all over.

usage: pane_coverage.py SHOT.ppm X Y WIDTH HEIGHT SCALE
The pane's place and size are in the program's pixels; SCALE turns them into
the screenshot's. Every cell of a 3 x 3 grid over the pane must hold at least
one pixel in a hundred that is not black: a sky plotted for a smaller pane
leaves the right-hand and lower cells black. Exits with 0 when it is so.
"""

import sys


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    at = 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError("not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[at + 1:]


def main():
    path = sys.argv[1]
    x, y, w, h = (int(v) for v in sys.argv[2:6])
    scale = float(sys.argv[6])
    width, height, pixels = read_ppm(path)
    left, top = round(x * scale), round(y * scale)
    right, bottom = min(width, round((x + w) * scale)), min(height, round((y + h) * scale))
    for row in range(3):
        for column in range(3):
            x0 = left + (right - left) * column // 3
            x1 = left + (right - left) * (column + 1) // 3
            y0 = top + (bottom - top) * row // 3
            y1 = top + (bottom - top) * (row + 1) // 3
            lit = 0
            for yy in range(y0, y1, 2):
                line = pixels[3 * (yy * width + x0):3 * (yy * width + x1)]
                lit += sum(1 for i in range(0, len(line), 6) if line[i] or line[i + 1] or line[i + 2])
            sampled = ((y1 - y0 + 1) // 2) * ((x1 - x0 + 1) // 2)
            if lit * 100 < sampled:
                print(f"cell {row},{column}: {lit} of {sampled} sampled pixels lit", file=sys.stderr)
                return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
