#!/usr/bin/env python3
"""Paints the figures' textures into resources/: the dog's coat "Pirracolor.jpg" and the
handler's "WomanBody.jpg", "WomanHead.jpg", "WomanHair.jpg" and "WomanHair.png", each region
where textures.py puts it. The JPEG files go through netpbm's pnmtojpeg.

    python3 tools/figures/draw-figure-textures.py"""

import math
import os
import random
import struct
import subprocess
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import textures  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SIZE = 256


def mix(a, b, t):
    t = min(max(t, 0.0), 1.0)
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def smooth(e0, e1, x):
    t = min(max((x - e0) / (e1 - e0), 0.0), 1.0)
    return t * t * (3 - 2 * t)


class Image:
    def __init__(self, background):
        self.pixels = [[background for _ in range(SIZE)] for _ in range(SIZE)]

    def region(self, rect, paint):
        """paint(u, v) -> colour for the region's own coordinates, each 0 to 1."""
        u0, v0, u1, v1 = rect
        for y in range(int(v0 * SIZE), int(v1 * SIZE)):
            for x in range(int(u0 * SIZE), int(u1 * SIZE)):
                u = (x + 0.5 - u0 * SIZE) / ((u1 - u0) * SIZE)
                v = (y + 0.5 - v0 * SIZE) / ((v1 - v0) * SIZE)
                self.pixels[y][x] = paint(u, v)

    def rgb_bytes(self):
        return b''.join(bytes(int(min(max(c, 0), 255)) for c in p[:3]) for row in self.pixels for p in row)

    def write_jpeg(self, path):
        ppm = b'P6\n%d %d\n255\n' % (SIZE, SIZE) + self.rgb_bytes()
        jpeg = subprocess.run(['pnmtojpeg', '--quality=90'], input=ppm, stdout=subprocess.PIPE, check=True).stdout
        with open(path, 'wb') as fh:
            fh.write(jpeg)

    def write_png(self, path, alpha):
        raw = b''
        for y, row in enumerate(self.pixels):
            raw += b'\0' + b''.join(bytes(int(min(max(c, 0), 255)) for c in p[:3]) + bytes((alpha(p),)) for p in row)

        def chunk(kind, data):
            return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
        png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', SIZE, SIZE, 8, 6, 0, 0, 0))
        png += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
        with open(path, 'wb') as fh:
            fh.write(png)


rng = random.Random(36)
NOISE = [[rng.random() for _ in range(SIZE)] for _ in range(SIZE)]


def fur(colour, u, v, amount=18):
    # Short streaks along the tube.
    n = NOISE[int(v * 40) % SIZE][int(u * 160) % SIZE] - 0.5
    return tuple(c + n * amount for c in colour)


BLACK = (34, 28, 26)
TAN = (176, 116, 62)
WHITE = (236, 230, 218)


def dog_coat():
    img = Image(BLACK)
    R = textures.DOG

    def around(u):
        # 0 at the underside, 1 along the top line.
        return 1 - abs(2 * u - 1) if u <= 1 else 0

    def body(u, v):
        top = 1 - abs(2 * u - 1)
        c = mix(WHITE, TAN, smooth(0.12, 0.3, top))
        c = mix(c, BLACK, smooth(0.45, 0.62, top))
        # A white chest at the front, low down.
        c = mix(c, WHITE, smooth(0.7, 0.8, v) * (1 - smooth(0.25, 0.45, top)))
        return fur(c, u, v)

    def head(u, v):
        top = 1 - abs(2 * u - 1)
        c = mix(TAN, BLACK, smooth(0.5, 0.7, top) * (1 - smooth(0.55, 0.7, v)))
        # A white blaze up the muzzle and the nose's black tip.
        side = abs(u - 0.5)
        c = mix(c, WHITE, (1 - smooth(0.03, 0.06, side)) * smooth(0.4, 0.6, v))
        c = mix(c, WHITE, (1 - smooth(0.25, 0.4, top)) * smooth(0.6, 0.8, v))
        c = mix(c, BLACK, smooth(0.9, 0.97, v))
        return fur(c, u, v, 10)

    def leg(u, v):
        return fur(mix(TAN, WHITE, smooth(0.45, 0.65, v)), u, v)

    def tail(u, v):
        return fur(mix(BLACK, WHITE, smooth(0.8, 0.9, v)), u, v)

    img.region(R['body'], body)
    img.region(R['head'], head)
    img.region(R['leg'], leg)
    img.region(R['paw'], lambda u, v: fur(WHITE, u, v, 10))
    img.region(R['tail'], tail)
    img.region(R['ear'], lambda u, v: fur(mix(BLACK, TAN, 0.15), u, v))
    img.region(R['dark'], lambda u, v: (20, 16, 14))
    return img


SKIN = (226, 182, 150)


def woman_body():
    img = Image(SKIN)
    R = textures.HUMAN

    def skin(u, v):
        return fur(SKIN, u, v, 4)

    def shirt(u, v):
        # Light, so that the figure's colour tints it; a darker hem and collar.
        c = (236, 236, 236)
        c = mix(c, (200, 200, 200), 1 - smooth(0.0, 0.06, v))
        c = mix(c, (190, 190, 190), smooth(0.93, 0.99, v))
        return fur(c, u, v, 8)

    def trousers(u, v):
        c = (52, 74, 116)
        seam = 1 - smooth(0.0, 0.02, min(abs(u - 0.25), abs(u - 0.75)))
        c = mix(c, (96, 120, 160), seam * 0.6)
        return fur(c, u, v, 14)

    def shoe(u, v):
        c = (230, 230, 232)
        under = 1 - abs(2 * u - 1)
        c = mix((60, 60, 64), c, smooth(0.18, 0.24, under))
        c = mix(c, (170, 40, 40), (1 - smooth(0.02, 0.05, abs(under - 0.45))) * 0.8)
        return c

    img.region(R['skin'], skin)
    img.region(R['shirt'], shirt)
    img.region(R['trousers'], trousers)
    img.region(R['shoe'], shoe)
    return img


def woman_head():
    img = Image(SKIN)
    R = textures.HUMAN

    def spot(u, v, cu, cv, ru, rv):
        d = ((u - cu) / ru) ** 2 + ((v - cv) / rv) ** 2
        return 1 - smooth(0.7, 1.0, d)

    def face(u, v):
        c = SKIN
        for side in (-1, 1):
            cu = 0.5 + side * 0.07
            c = mix(c, (250, 250, 250), spot(u, v, cu, 0.545, 0.028, 0.018))
            c = mix(c, (70, 50, 40), spot(u, v, cu, 0.545, 0.012, 0.016))
            c = mix(c, (90, 60, 40), spot(u, v, cu, 0.6, 0.032, 0.007))
        c = mix(c, (206, 150, 120), spot(u, v, 0.5, 0.42, 0.012, 0.05))
        c = mix(c, (190, 80, 90), spot(u, v, 0.5, 0.29, 0.035, 0.012))
        return c

    def band(u, v):
        c = (240, 240, 240)
        # Darker at its edges.
        return mix(c, (200, 200, 200), smooth(0.8, 1.0, abs(v - 0.5) * 2))

    img.region(R['face'], face)
    img.region(R['band'], band)
    return img


def woman_hair():
    img = Image((90, 58, 34))

    def hair(u, v):
        strand = NOISE[int(v * 6) % SIZE][int(u * 220) % SIZE]
        c = mix((74, 46, 26), (132, 90, 54), strand)
        return mix(c, (60, 38, 22), 0.3 * math.sin(u * 60) ** 2)

    img.region(textures.HUMAN['hair'], hair)
    return img


def main():
    out = os.path.join(ROOT, 'resources')
    dog_coat().write_jpeg(os.path.join(out, 'Pirracolor.jpg'))
    woman_body().write_jpeg(os.path.join(out, 'WomanBody.jpg'))
    woman_head().write_jpeg(os.path.join(out, 'WomanHead.jpg'))
    hair = woman_hair()
    hair.write_jpeg(os.path.join(out, 'WomanHair.jpg'))
    hair.write_png(os.path.join(out, 'WomanHair.png'), lambda p: 255)


if __name__ == '__main__':
    main()
