#!/usr/bin/env python3
# Pixel checks on screenshots for the real-window tests: colour counts in a
# region and the number of pixels two shots differ in (standard library only;
# ImageMagick's convert turns any picture into the PPM read here).
#
#   shot.py count IMG X Y W H RRGGBB [TOL]   pixels within TOL of the colour
#   shot.py diff IMG1 IMG2 [X Y W H]         pixels that differ
#   shot.py bright IMG X Y W H [LEVEL]       pixels with a channel above LEVEL
#   shot.py blob IMG X Y W H                 "X Y N": the centre of the densest
#                                            patch of strongly coloured pixels
#                                            (a planet) and its pixel count
#   shot.py dim IMG X Y W H                  pixels tinted dim (0, 75, 75)
#   shot.py find IMG X Y W H RRGGBB [TOL]    "X Y" of the first pixel of the
#                                            colour, row by row ("-1 -1": none)
#   shot.py blocks IMG N                     "B M": of the B whole N x N blocks
#                                            of the picture, M hold more than
#                                            one colour (0 for a picture shown
#                                            enlarged N times)
#   shot.py words IMG X Y W H RRGGBB [TOL]   the middle x of each run of columns
#                                            holding the colour, runs less than
#                                            8 columns apart joined (a line of
#                                            links: one run a word)
#   shot.py inside IMG PART                  "X Y" where PART is shown pixel for
#                                            pixel ("-1 -1": nowhere)
#   shot.py scaled IMG1 X1 Y1 W H IMG2 X2 Y2 N   pixels of IMG1's W x H region at
#                                            (X1, Y1) whose N x N block in IMG2
#                                            from (X2, Y2) is not all their colour
import subprocess
import sys


def load(path):
    """Returns (width, height, bytes of RGB triples) of a picture."""
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"],
                          check=True, stdout=subprocess.PIPE).stdout
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or int(fields[3]) != 255:
        raise SystemExit("%s: not an 8-bit RGB picture" % path)
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:pos + 1 + width * height * 3]


def region(width, height, args):
    if not args:
        return 0, 0, width, height
    x, y, w, h = (int(a) for a in args[:4])
    x0, y0 = max(0, x), max(0, y)
    return x0, y0, min(width, x + w) - x0, min(height, y + h) - y0


def rows(img, box):
    width, _, pix = img
    x, y, w, h = box
    for r in range(y, y + h):
        start = (r * width + x) * 3
        yield pix[start:start + w * 3]


def count(img, box, colour, tol):
    want = bytes.fromhex(colour)
    n = 0
    for row in rows(img, box):
        if tol == 0:
            # Count whole triples only (a match across two pixels is no match).
            for k in range(0, len(row), 3):
                if row[k:k + 3] == want:
                    n += 1
            continue
        for k in range(0, len(row), 3):
            if (abs(row[k] - want[0]) <= tol and abs(row[k + 1] - want[1]) <= tol
                    and abs(row[k + 2] - want[2]) <= tol):
                n += 1
    return n


def bright(img, box, level):
    n = 0
    for row in rows(img, box):
        for k in range(0, len(row), 3):
            if row[k] > level or row[k + 1] > level or row[k + 2] > level:
                n += 1
    return n


def coloured(p, k):
    hi = max(p[k], p[k + 1], p[k + 2])
    return hi - min(p[k], p[k + 1], p[k + 2]) > 40 and hi > 80


def blob(img, box, cell=16, span=6):
    """Centre of the span x span cells of the box that hold most coloured
    pixels (the centroid of those pixels) and their number."""
    x0, y0, w, h = box
    cw, ch = w // cell, h // cell
    cells = [[0] * cw for _ in range(ch)]
    sums_x = [[0] * cw for _ in range(ch)]
    sums_y = [[0] * cw for _ in range(ch)]
    for r, row in enumerate(rows(img, (x0, y0, cw * cell, ch * cell))):
        cr = r // cell
        for k in range(0, len(row), 3):
            if coloured(row, k):
                c = k // 3 // cell
                cells[cr][c] += 1
                sums_x[cr][c] += k // 3
                sums_y[cr][c] += r
    best = (-1, 0, 0)
    for r in range(max(1, ch - span + 1)):
        for c in range(max(1, cw - span + 1)):
            n = sum(cells[rr][cc] for rr in range(r, min(ch, r + span)) for cc in range(c, min(cw, c + span)))
            if n > best[0]:
                best = (n, r, c)
    n, r, c = best
    if n <= 0:
        return x0, y0, 0
    sx = sum(sums_x[rr][cc] for rr in range(r, min(ch, r + span)) for cc in range(c, min(cw, c + span)))
    sy = sum(sums_y[rr][cc] for rr in range(r, min(ch, r + span)) for cc in range(c, min(cw, c + span)))
    cx, cy = x0 + sx // n, y0 + sy // n
    # A planet may be wider than the patch: re-centre on the coloured pixels
    # of a wider square round the estimate until it settles.
    for _ in range(4):
        bx, by = max(x0, cx - 110), max(y0, cy - 110)
        bw, bh = min(x0 + w, cx + 110) - bx, min(y0 + h, cy + 110) - by
        n = sx = sy = 0
        for r, row in enumerate(rows(img, (bx, by, bw, bh))):
            for k in range(0, len(row), 3):
                if coloured(row, k):
                    n += 1
                    sx += k // 3
                    sy += r
        if n == 0:
            break
        cx, cy = bx + sx // n, by + sy // n
    return cx, cy, n


def find(img, box, colour, tol):
    want = bytes.fromhex(colour)
    for r, row in enumerate(rows(img, box)):
        for k in range(0, len(row), 3):
            if (abs(row[k] - want[0]) <= tol and abs(row[k + 1] - want[1]) <= tol
                    and abs(row[k + 2] - want[2]) <= tol):
                return box[0] + k // 3, box[1] + r
    return -1, -1


def dim(img, box):
    n = 0
    for row in rows(img, box):
        for k in range(0, len(row), 3):
            g, b = row[k + 1], row[k + 2]
            if row[k] == 0 and (g or b) and g & ~75 == 0 and b & ~75 == 0:
                n += 1
    return n


def blocks(img, n):
    width, height, pix = img
    total = mixed = 0
    for by in range(0, height - n + 1, n):
        rows_ = [pix[(y * width) * 3:(y * width + width // n * n) * 3] for y in range(by, by + n)]
        for bx in range(0, width // n * n, n):
            first = rows_[0][bx * 3:bx * 3 + 3]
            total += 1
            if any(r[k:k + 3] != first for r in rows_ for k in range(bx * 3, (bx + n) * 3, 3)):
                mixed += 1
    return total, mixed


def words(img, box, colour, tol):
    x0, _, w, _ = box
    want = bytes.fromhex(colour)
    lit = [False] * w
    for row in rows(img, box):
        for k in range(0, len(row), 3):
            if all(abs(row[k + i] - want[i]) <= tol for i in range(3)):
                lit[k // 3] = True
    # Letters are apart by a few columns, words by more.
    runs, start, end = [], None, None
    for x, on in enumerate(lit):
        if not on:
            continue
        if start is not None and x - end > 7:
            runs.append(x0 + (start + end) // 2)
            start = None
        if start is None:
            start = x
        end = x
    if start is not None:
        runs.append(x0 + (start + end) // 2)
    return runs


def inside(img, part):
    width, height, pix = img
    pw, ph, ppix = part
    first = ppix[:pw * 3]
    for y in range(height - ph + 1):
        row = pix[y * width * 3:(y + 1) * width * 3]
        k = row.find(first)
        while k >= 0:
            if k % 3 == 0:
                x = k // 3
                if x + pw <= width and all(
                        pix[((y + r) * width + x) * 3:((y + r) * width + x + pw) * 3] == ppix[r * pw * 3:(r + 1) * pw * 3]
                        for r in range(ph)):
                    return x, y
            k = row.find(first, k + 1)
    return -1, -1
def scaled(a, box, b, x2, y2, n):
    x1, y1, w, h = box
    bad = 0
    for r in range(h):
        src = a[2][((y1 + r) * a[0] + x1) * 3:((y1 + r) * a[0] + x1 + w) * 3]
        big = [b[2][((y2 + r * n + k) * b[0] + x2) * 3:((y2 + r * n + k) * b[0] + x2 + w * n) * 3] for k in range(n)]
        for c in range(w):
            p = src[c * 3:c * 3 + 3]
            if any(row[(c * n + j) * 3:(c * n + j) * 3 + 3] != p for row in big for j in range(n)):
                bad += 1
    return bad


def diff(a, b, box):
    if a[:2] != b[:2]:
        return a[0] * a[1]
    n = 0
    for ra, rb in zip(rows(a, box), rows(b, box)):
        if ra == rb:
            continue
        for k in range(0, len(ra), 3):
            if ra[k:k + 3] != rb[k:k + 3]:
                n += 1
    return n


def main(argv):
    if len(argv) < 3:
        raise SystemExit(__doc__)
    cmd = argv[1]
    if cmd == "count":
        img = load(argv[2])
        box = region(img[0], img[1], argv[3:7])
        tol = int(argv[8]) if len(argv) > 8 else 0
        print(count(img, box, argv[7], tol))
    elif cmd == "bright":
        img = load(argv[2])
        box = region(img[0], img[1], argv[3:7])
        print(bright(img, box, int(argv[7]) if len(argv) > 7 else 127))
    elif cmd == "blob":
        img = load(argv[2])
        print("%d %d %d" % blob(img, region(img[0], img[1], argv[3:7])))
    elif cmd == "find":
        img = load(argv[2])
        box = region(img[0], img[1], argv[3:7])
        print("%d %d" % find(img, box, argv[7], int(argv[8]) if len(argv) > 8 else 0))
    elif cmd == "dim":
        img = load(argv[2])
        print(dim(img, region(img[0], img[1], argv[3:7])))
    elif cmd == "blocks":
        print("%d %d" % blocks(load(argv[2]), int(argv[3])))
    elif cmd == "words":
        img = load(argv[2])
        box = region(img[0], img[1], argv[3:7])
        print(" ".join(str(x) for x in words(img, box, argv[7], int(argv[8]) if len(argv) > 8 else 0)))
    elif cmd == "inside":
        print("%d %d" % inside(load(argv[2]), load(argv[3])))
    elif cmd == "scaled":
        a, b = load(argv[2]), load(argv[7])
        print(scaled(a, region(a[0], a[1], argv[3:7]), b, int(argv[8]), int(argv[9]), int(argv[10])))
    elif cmd == "diff":
        a, b = load(argv[2]), load(argv[3])
        print(diff(a, b, region(a[0], a[1], argv[4:8])))
    else:
        raise SystemExit("unknown command " + cmd)


if __name__ == "__main__":
    main(sys.argv)
