#!/usr/bin/env python3
"""Draws the camera bar's button icons into this folder, 24 x 24 pixels each: zooming, the two
whole-course views, turning, walking and sliding, rising and sinking, tilting and the two
eye heights. Run it again after changing a drawing; its output is committed, so the build
needs nothing but the PNG files.

Each image is drawn at 4 x 4 samples per pixel and averaged, so edges come out smooth."""

import math

from icon_drawing import Canvas, disc, line, polygon, ring

SIZE = 24
INK = (60, 60, 70, 255)
BLUE = (50, 110, 200, 255)
GREEN = (90, 150, 70, 255)
PAPER = (255, 255, 255, 255)


def arrow(ax, ay, bx, by, width=2.4, head=5.5):
    """A shaft from a to b with a head at b."""
    length = math.hypot(bx - ax, by - ay)
    ux, uy = (bx - ax) / length, (by - ay) / length
    base = (bx - ux * head, by - uy * head)
    tip = polygon((bx, by), (base[0] - uy * head * 0.8, base[1] + ux * head * 0.8),
                  (base[0] + uy * head * 0.8, base[1] - ux * head * 0.8))
    shaft = line(ax, ay, base[0], base[1], width)
    return lambda x, y: tip(x, y) or shaft(x, y)


def arc_arrow(cx, cy, radius, start, end, clockwise):
    """An arc from start to end (degrees, clockwise from 3 o'clock) with a head at its end."""
    band = ring(cx, cy, radius + 1.2, radius - 1.2, *((start, end) if clockwise else (end, start)))
    angle = math.radians(end)
    ex, ey = cx + radius * math.cos(angle), cy + radius * math.sin(angle)
    # The tangent at the end, in the direction of travel.
    tx, ty = (-math.sin(angle), math.cos(angle)) if clockwise else (math.sin(angle), -math.cos(angle))
    head = polygon((ex + tx * 5, ey + ty * 5), (ex - ty * 4, ey + tx * 4), (ex + ty * 4, ey - tx * 4))
    return lambda x, y: band(x, y) or head(x, y)


def icon(name, *layers):
    c = Canvas(SIZE, SIZE)
    for shape, colour in layers:
        c.paint(shape, colour)
    c.write(name)


def magnifier(name, plus):
    layers = [(disc(10, 10, 7.5), INK), (disc(10, 10, 5.8), PAPER), (line(15, 15, 21.5, 21.5, 3.4), INK),
              (line(6.5, 10, 13.5, 10, 2), BLUE)]
    if plus:
        layers.append((line(10, 6.5, 10, 13.5, 2), BLUE))
    icon(name, *layers)


GROUND = line(2, 21.5, 22, 21.5, 1.6)
# The ring seen from above and at an angle, with obstacles on it.
icon("CamWholeCourseDown.png", (polygon((3, 4), (21, 4), (21, 20), (3, 20)), INK),
     (polygon((4.5, 5.5), (19.5, 5.5), (19.5, 18.5), (4.5, 18.5)), (225, 240, 215, 255)),
     (line(7, 9, 12, 9, 1.6), INK), (line(14, 14, 14, 17, 1.6), INK), (disc(9, 15, 1.6), BLUE))
icon("CamWholeCourseAngled.png", (polygon((6, 6), (18, 6), (22, 19), (2, 19)), INK),
     (polygon((7, 7.4), (17, 7.4), (20.2, 17.6), (3.8, 17.6)), (225, 240, 215, 255)),
     (line(8, 10, 12, 10, 1.4), INK), (line(14.5, 12.5, 15, 16, 1.6), INK), (disc(8.5, 14.5, 1.5), BLUE))
magnifier("CamZoomIn.png", True)
magnifier("CamZoomOut.png", False)
icon("CamRotateLeft.png", (arc_arrow(12, 13, 7.5, 20, 250, False), INK))
icon("CamRotateRight.png", (arc_arrow(12, 13, 7.5, 160, 290, True), INK))
icon("CamForward.png", (arrow(12, 21, 12, 3, 3), INK))
icon("CamBackward.png", (arrow(12, 3, 12, 21, 3), INK))
icon("CamMoveLeft.png", (arrow(21, 12, 3, 12, 3), INK))
icon("CamMoveRight.png", (arrow(3, 12, 21, 12, 3), INK))
icon("CamUp.png", (GROUND, GREEN), (arrow(12, 19, 12, 2.5, 3), BLUE))
icon("CamDown.png", (GROUND, GREEN), (arrow(12, 2.5, 12, 19, 3), BLUE))
# Tilting: the line of sight swings about the eye.
icon("CamTiltUp.png", (disc(5, 16, 2.6), INK), (line(5, 16, 21, 16, 1.6), INK),
     (arc_arrow(5, 16, 13, 355, 300, False), BLUE))
icon("CamTiltDown.png", (disc(5, 8, 2.6), INK), (line(5, 8, 21, 8, 1.6), INK),
     (arc_arrow(5, 8, 13, 5, 60, True), BLUE))
# The eye heights: a person and a dog on the ground, their eye marked.
icon("CamHumanEyeHeight.png", (GROUND, GREEN), (disc(12, 4.5, 2.6), INK),
     (polygon((8.5, 8), (15.5, 8), (15, 14), (14, 14), (14, 20.5), (10, 20.5), (10, 14), (9, 14)), INK),
     (disc(13, 4.2, 0.9), BLUE))
icon("CamDogEyeHeight.png", (GROUND, GREEN),
     (polygon((4, 12), (16, 12), (17, 10), (18, 8.5), (21, 9.5), (21.5, 11.5), (19, 12.5), (18, 16),
              (17, 20.5), (15.5, 20.5), (15.5, 16.5), (7, 16.5), (6.5, 20.5), (5, 20.5), (4.5, 15), (2, 11)), INK),
     (disc(19.3, 10, 0.9), BLUE))
