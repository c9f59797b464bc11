#!/usr/bin/env python3
"""Draws the textures of the obstacle models into this folder: Brick.png (the wall, the
viaduct and the wishing well), RoofTile.png (the wishing well's roof) and BrushFence.jpg (the
brush jump's panel). Each tile repeats without seams, so every drawing wraps round at the
tile's edges. The models tint the bricks and tiles with the obstacle's colour, so those two
are grey; the brush is drawn in its own colours under white. Run it again after changing a
drawing; its output is committed, so the build needs nothing but the files. Writing the JPEG
needs netpbm's pnmtojpeg."""

import math
import os
import random
import struct
import subprocess
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def write_png(name, width, height, pixels):
    """pixels: rows of (r, g, b) from the top, written opaque."""
    rows = b"".join(b"\0" + bytes(c for p in row for c in (*p, 255)) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(png)


def write_jpeg(name, width, height, pixels):
    ppm = b"P6 %d %d 255\n" % (width, height) + bytes(c for row in pixels for p in row for c in p)
    jpeg = subprocess.run(["pnmtojpeg", "--quality=88"], input=ppm, capture_output=True, check=True).stdout
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(jpeg)


def clamp(value):
    return max(0, min(255, round(value)))


def grey(level):
    return (clamp(level),) * 3


def bricks():
    """Two courses of bricks, one brick long, the second half a brick along: the wall maps
    one tile to 80 units each way, so a brick is 80 long and a course 40 high."""
    size = 128
    course = size // 2
    mortar = 4
    rng = random.Random(20260101)
    # Each brick of the two courses has a tone of its own; the split brick of the second
    # course is one brick across the seam.
    tones = [rng.uniform(0.66, 0.82) for _ in range(2)]
    pixels = []
    for y in range(size):
        row = []
        which = y // course
        in_course = y % course
        for x in range(size):
            along = (x + (size // 2 if which else 0)) % size
            joint = in_course < mortar or along < mortar
            if joint:
                level = 235
            else:
                speck = rng.uniform(-0.05, 0.05)
                # A little shading towards the brick's edges.
                edge = min(in_course - mortar, course - 1 - in_course, along - mortar, size - 1 - along)
                level = 255 * (tones[which] + speck - (0.06 if edge < 3 else 0))
            row.append(grey(level))
        pixels.append(row)
    write_png("Brick.png", size, size, pixels)


def roof_tiles():
    """Rows of round-ended tiles, each row half a tile along from the one above."""
    size = 128
    rows = 4
    per_row = 4
    height = size // rows
    width = size // per_row
    pixels = []
    for y in range(size):
        row = []
        r = y // height
        t = (y % height) / height
        for x in range(size):
            along = ((x + (width // 2 if r % 2 else 0)) % width) / width
            # The lower end of each tile is rounded; its sides are dark gaps.
            curve = 1 - ((along - 0.5) * 2) ** 2
            body = t < 0.7 + 0.3 * math.sqrt(max(curve, 0))
            gap = along < 0.06 or along > 0.94
            if gap or not body:
                level = 120
            else:
                level = 200 + 40 * t - 30 * abs(along - 0.5)
            row.append(grey(level))
        pixels.append(row)
    write_png("RoofTile.png", size, size, pixels)


def brush():
    """Upright twigs of heather and brush, brown and dull green, over a dark ground."""
    size = 256
    rng = random.Random(20260102)
    shade = [[(72, 80, 44)] * size for _ in range(size)]
    colours = [(150, 122, 72), (178, 148, 92), (118, 140, 70), (156, 172, 92), (120, 96, 58)]
    for _ in range(1800):
        x = rng.uniform(0, size)
        y = rng.uniform(0, size)
        length = rng.uniform(18, 60)
        lean = rng.uniform(-0.35, 0.35)
        colour = rng.choice(colours)
        light = rng.uniform(0.8, 1.25)
        for i in range(int(length)):
            px = int(x + lean * i) % size
            py = int(y - i) % size
            for dx in (0, 1):
                c = shade[py][(px + dx) % size]
                mix = 0.75 if dx == 0 else 0.35
                shade[py][(px + dx) % size] = tuple(clamp(c[k] * (1 - mix) + colour[k] * light * mix) for k in range(3))
    write_jpeg("BrushFence.jpg", size, size, shade)


def main():
    bricks()
    roof_tiles()
    brush()


if __name__ == "__main__":
    main()
