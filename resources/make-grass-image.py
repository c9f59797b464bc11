#!/usr/bin/env python3
"""Draws the ground of the 3D ring, Grass.jpg in this folder: a tile of mown grass that
repeats without seams, so every value wraps round at the tile's edges. Run it again after
changing the drawing; its output is committed, so the build needs nothing but the file.
Writing the JPEG needs netpbm's pnmtojpeg."""

import math
import os
import random
import subprocess

SIZE = 256
BASE = (74, 128, 46)


def periodic_noise(rng, cells):
    """Smooth noise in -1..1 over the tile from a grid of cells x cells random values."""
    grid = [[rng.uniform(-1, 1) for _ in range(cells)] for _ in range(cells)]
    step = SIZE / cells

    def smooth(t):
        return t * t * (3 - 2 * t)

    def value(x, y):
        gx, gy = x / step, y / step
        x0, y0 = int(gx) % cells, int(gy) % cells
        x1, y1 = (x0 + 1) % cells, (y0 + 1) % cells
        tx, ty = smooth(gx - int(gx)), smooth(gy - int(gy))
        top = grid[y0][x0] * (1 - tx) + grid[y0][x1] * tx
        bottom = grid[y1][x0] * (1 - tx) + grid[y1][x1] * tx
        return top * (1 - ty) + bottom * ty

    return value


def main():
    rng = random.Random(20261231)
    # Only fine octaves: variation on the scale of the tile would show the repeat.
    octaves = [(periodic_noise(rng, 16), 0.35), (periodic_noise(rng, 64), 0.35)]
    shade = [[sum(noise(x, y) * weight for noise, weight in octaves) for x in range(SIZE)] for y in range(SIZE)]

    # Blades: short strokes, lighter or darker, wrapping round the edges.
    for _ in range(2600):
        x, y = rng.uniform(0, SIZE), rng.uniform(0, SIZE)
        angle = rng.uniform(-0.6, 0.6) - math.pi / 2
        length = rng.uniform(3, 9)
        tone = rng.choice((-1, 1)) * rng.uniform(0.25, 0.6)
        for i in range(int(length * 2)):
            px = int(x + math.cos(angle) * i / 2) % SIZE
            py = int(y + math.sin(angle) * i / 2) % SIZE
            shade[py][px] = shade[py][px] * 0.4 + tone * 0.6

    pixels = bytearray()
    for row in shade:
        for s in row:
            factor = 1 + 0.22 * s
            pixels += bytes(max(0, min(255, round(c * factor))) for c in BASE)
    ppm = b"P6 %d %d 255\n" % (SIZE, SIZE) + bytes(pixels)
    jpeg = subprocess.run(["pnmtojpeg", "--quality=88"], input=ppm, capture_output=True, check=True).stdout
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "Grass.jpg"), "wb") as out:
        out.write(jpeg)


if __name__ == "__main__":
    main()
