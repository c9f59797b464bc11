#!/usr/bin/env python3
"""Draws the toolbar's images into this folder: the pressed and hot button backgrounds, which
the toolbar stretches over each button keeping their 3-pixel borders, and the icons of the
document window's standard commands. Run it again after changing a drawing; its output is
committed, so the build needs nothing but the PNG files.

Each image is drawn at 4 x 4 samples per pixel and averaged, so edges come out smooth."""

import math
import os
import struct
import zlib

SAMPLES = 4


class Canvas:
    """RGBA pixels, drawn by shapes that each test a sample point."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = [(0, 0, 0, 0)] * (width * height)

    def paint(self, inside, colour):
        """Blends the colour over every pixel by the share of its samples inside the shape."""
        r, g, b, a = colour
        for y in range(self.height):
            for x in range(self.width):
                hits = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        if inside(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES):
                            hits += 1
                if not hits:
                    continue
                alpha = a / 255 * hits / (SAMPLES * SAMPLES)
                dr, dg, db, da = self.pixels[y * self.width + x]
                da /= 255
                out = alpha + da * (1 - alpha)
                mix = lambda s, d: round((s * alpha + d * da * (1 - alpha)) / out) if out else 0
                self.pixels[y * self.width + x] = (mix(r, dr), mix(g, dg), mix(b, db), round(out * 255))

    def write(self, name):
        rows = b"".join(b"\0" + bytes(c for p in self.pixels[y * self.width:(y + 1) * self.width] for c in p)
                        for y in range(self.height))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
        with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), name), "wb") as f:
            f.write(png)


# Shapes: functions of a point that say whether it lies inside.

def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def rounded(x0, y0, x1, y1, radius):
    def inside(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2
    return inside


def ring(cx, cy, outer, inner, start=0, end=360):
    """Part of an annulus between two angles in degrees, counted clockwise from 3 o'clock."""
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        if not inner <= d <= outer:
            return False
        angle = math.degrees(math.atan2(y - cy, x - cx)) % 360
        return start <= angle <= end if start <= end else angle >= start or angle <= end
    return inside


def disc(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) <= radius


def polygon(*points):
    def inside(x, y):
        crossings = 0
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                crossings += 1
        return crossings % 2 == 1
    return inside


def line(ax, ay, bx, by, width):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0, min(1, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - (ax + t * dx), y - (ay + t * dy)) <= width / 2
    return inside


def minus(a, b):
    return lambda x, y: a(x, y) and not b(x, y)


INK = (60, 60, 70, 255)
PAPER = (255, 255, 255, 255)
BLUE = (50, 110, 200, 255)
FOLDER = (230, 180, 70, 255)


def background(name, fill, edge):
    c = Canvas(12, 12)
    c.paint(rounded(0, 0, 12, 12, 3), edge)
    c.paint(rounded(1, 1, 11, 11, 2), fill)
    c.write(name)


def new_icon():
    c = Canvas(24, 24)
    page = polygon((5, 2), (15, 2), (19, 6), (19, 22), (5, 22))
    c.paint(page, INK)
    c.paint(polygon((6, 3), (14.5, 3), (18, 6.5), (18, 21), (6, 21)), PAPER)
    c.paint(polygon((14, 2.5), (14, 7), (18.5, 7)), INK)
    c.write("ToolNew.png")


def open_icon():
    c = Canvas(24, 24)
    c.paint(polygon((2, 5), (9, 5), (11, 7), (20, 7), (20, 20), (2, 20)), INK)
    c.paint(polygon((3, 6), (8.5, 6), (10.5, 8), (19, 8), (19, 19), (3, 19)), FOLDER)
    c.paint(polygon((5, 11), (23, 11), (20, 20), (2, 20)), INK)
    c.paint(polygon((5.7, 12), (21.6, 12), (19.3, 19), (3.4, 19)), (245, 205, 100, 255))
    c.write("ToolOpen.png")


def save_icon():
    c = Canvas(24, 24)
    c.paint(polygon((3, 3), (18, 3), (21, 6), (21, 21), (3, 21)), INK)
    c.paint(polygon((4, 4), (17.5, 4), (20, 6.5), (20, 20), (4, 20)), BLUE)
    c.paint(rect(7, 4, 16, 10), PAPER)
    c.paint(rect(13, 5, 15, 9), INK)
    c.paint(rect(6, 13, 18, 20), PAPER)
    c.write("ToolSave.png")


def arrow_icon(name, mirrored):
    c = Canvas(24, 24)
    flip = (lambda shape: (lambda x, y: shape(24 - x, y))) if mirrored else (lambda shape: shape)
    c.paint(flip(ring(13, 14, 8, 5, 180, 90)), INK)
    c.paint(flip(polygon((1, 14), (9.5, 14), (5.25, 8))), INK)
    c.write(name)


def zoom_icon(name, plus):
    c = Canvas(24, 24)
    c.paint(ring(10, 10, 8, 6), INK)
    c.paint(disc(10, 10, 6), (220, 235, 255, 255))
    c.paint(line(15.5, 15.5, 21.5, 21.5, 3.5), INK)
    c.paint(rect(6, 9, 14, 11), INK)
    if plus:
        c.paint(rect(9, 6, 11, 14), INK)
    c.write(name)


background("ToolbarButtonPressed.png", (196, 196, 200, 255), (140, 140, 150, 255))
background("ToolbarButtonHot.png", (250, 250, 252, 200), (170, 170, 180, 220))
new_icon()
open_icon()
save_icon()
arrow_icon("ToolUndo.png", False)
arrow_icon("ToolRedo.png", True)
zoom_icon("ToolZoomIn.png", True)
zoom_icon("ToolZoomOut.png", False)
