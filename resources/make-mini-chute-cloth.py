#!/usr/bin/env python3
"""Draws the mini chute's cloth, MiniChuteCloth.png in this folder: a tile of woven nylon in
light greys, which the 3D model tints with the chute's colour and repeats without seams, so
every thread wraps round at the tile's edges. Run it again after changing the drawing; its
output is committed, so the build needs nothing but the file."""

import math
import os
import random
import struct
import zlib

SIZE = 128
# Threads per tile each way; the weave goes over and under every other thread.
THREADS = 32
# A few thicker ripstop threads, every eighth.
RIPSTOP = 8


def weave_shade(x, y):
    """The cloth's brightness at a pixel, 0 to 1: warp and weft threads crossing over and
    under, each brightest along its middle."""
    pitch = SIZE / THREADS
    u, v = x / pitch, y / pitch
    column, row = int(u), int(v)
    across = abs((u - column) - 0.5) * 2
    along = abs((v - row) - 0.5) * 2
    # Which thread lies on top at this crossing.
    warp_on_top = (column + row) % 2 == 0
    profile = 1 - (across if warp_on_top else along) ** 2
    shade = 0.78 + 0.16 * profile
    if column % RIPSTOP == 0 or row % RIPSTOP == 0:
        shade -= 0.08
    return shade


def png(width, height, rows):
    """The bytes of an RGB PNG from rows of (r, g, b) tuples."""
    raw = b"".join(b"\x00" + bytes(c for pixel in row for c in pixel) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    rng = random.Random(20260423)
    # A faint mottle from a periodic sum of waves, so the cloth does not look printed.
    waves = [(rng.randint(1, 3), rng.randint(1, 3), rng.uniform(0, 2 * math.pi)) for _ in range(4)]
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            mottle = sum(math.sin(2 * math.pi * (a * x + b * y) / SIZE + phase) for a, b, phase in waves) / 4
            shade = weave_shade(x, y) + 0.03 * mottle
            level = max(0, min(255, round(255 * shade)))
            row.append((level, level, min(255, level + 4)))
        rows.append(row)
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "MiniChuteCloth.png")
    with open(path, "wb") as out:
        out.write(png(SIZE, SIZE, rows))


if __name__ == "__main__":
    main()
