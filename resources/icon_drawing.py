"""What the resource scripts share for drawing their images: a canvas of RGBA pixels drawn at
4 x 4 samples per pixel and averaged, so edges come out smooth, written as a PNG file into this
folder; and the shapes, functions of a point that say whether it lies inside."""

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
