#!/usr/bin/env python3
"""Draws the colour dialog's two tool buttons into this folder, 24 x 24 pixels each: the paint
bucket ("PaintBucket.png"), tipped with paint running from its lip, and the colour picker
("PaintPicker.png"), an eyedropper pointing down to the left. Run it again after changing a
drawing; its output is committed, so the build needs nothing but the PNG files."""

from icon_drawing import Canvas, disc, line, polygon, ring

SIZE = 24
INK = (60, 60, 70, 255)
METAL = (200, 205, 215, 255)
PAINT = (200, 40, 50, 255)
GLASS = (220, 235, 250, 255)


def icon(name, *layers):
    c = Canvas(SIZE, SIZE)
    for shape, colour in layers:
        c.paint(shape, colour)
    c.write(name)


# The pail leans to the left: its mouth is the left edge, its handle arcs over it.
PAIL = polygon((7, 8), (15, 3.5), (21.5, 13), (13.5, 18))
PAIL_INSIDE = polygon((8.6, 8.5), (14.6, 5.2), (19.8, 12.6), (13.8, 16.3))
icon("PaintBucket.png",
     (ring(15, 10, 8.5, 7.2, 200, 330), INK),
     (PAIL, INK), (PAIL_INSIDE, METAL),
     (polygon((7, 8), (10.5, 13.5), (6, 14.5), (3.5, 10.5)), PAINT),
     (line(4.5, 12, 4.5, 20, 2.2), PAINT), (disc(4.5, 20.5, 1.8), PAINT))

# The bulb up right, the glass down to the tip at the lower left.
icon("PaintPicker.png",
     (line(4, 20, 14, 10, 4.2), INK), (line(5.5, 18.5, 13, 11, 2.2), GLASS),
     (line(12, 8, 16, 12, 2.6), INK), (disc(18, 6, 4.2), INK),
     (line(2.5, 21.5, 5, 19, 1.4), PAINT))
