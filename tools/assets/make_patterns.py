#!/usr/bin/env python3
"""Draws the background pattern tiles of the widget details screen as small white-on-transparent PNGs.

The pictures are committed; run this again only to change their look:
    python3 tools/assets/make_patterns.py src/ui/assets/patterns
"""
import math
import struct
import sys
import zlib

SIZE = 32


def png(pixels, size):
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def draw(alpha_at):
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            a = max(0.0, min(1.0, alpha_at(x + 0.5, y + 0.5)))
            row.append((255, 255, 255, int(round(a * 255))))
        rows.append(row)
    return rows


def soft(distance, width):
    """Coverage of a line `width` wide at `distance` from its middle, with one pixel of smoothing."""
    return max(0.0, min(1.0, width / 2 + 0.5 - abs(distance)))


def dots(x, y):
    return soft(math.hypot(x % 16 - 8, y % 16 - 8), 6)


def stripes(x, y):
    return soft((x + y) % 16 - 8, 3)


def grid(x, y):
    return max(soft(x % 16 - 8, 1.5), soft(y % 16 - 8, 1.5))


def rings(x, y):
    return soft(math.hypot(x - 16, y - 16) - 10, 2)


def crosses(x, y):
    cx, cy = x % 16 - 8, y % 16 - 8
    if abs(cx) > 4 or abs(cy) > 4:
        return 0.0
    return max(soft(cx, 2), soft(cy, 2))


def zigzag(x, y):
    return soft(y % 16 - 8 - (abs((x % 16) - 8) - 4), 2)


def triangles(x, y):
    cx, cy = x % 16, y % 16
    return 1.0 if 4 < cy < 12 and abs(cx - 8) < (cy - 4) / 2 else 0.0


def waves(x, y):
    return soft(y % 16 - 8 - 3 * math.sin(x / SIZE * 2 * math.pi * 2), 2)


def checks(x, y):
    return 1.0 if (int(x) // 8 + int(y) // 8) % 2 == 0 else 0.0


PATTERNS = {
    "none": lambda x, y: 0.0,
    "pt1": dots,
    "pt2": stripes,
    "pt3": grid,
    "pt4": rings,
    "pt5": crosses,
    "pt6": zigzag,
    "pt7": triangles,
    "pt8": waves,
    "pt9": checks,
}


def main(folder):
    for name, shape in PATTERNS.items():
        with open(f"{folder}/{name}.png", "wb") as out:
            out.write(png(draw(shape), SIZE))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "src/ui/assets/patterns")
