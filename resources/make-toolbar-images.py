#!/usr/bin/env python3
"""Draws the toolbar's images into this folder: the pressed and hot button backgrounds, which
the toolbar stretches over each button keeping their 3-pixel borders, the icons of the
document window's standard commands and of the course window's toolbar, the application's logo
for the about box, and the desktop icon (desktop/trevalle-48.png and -256.png). Run it again
after changing a drawing; its output is committed, so the build needs nothing but the PNG files.

Each image is drawn at 4 x 4 samples per pixel and averaged, so edges come out smooth."""

import math

from icon_drawing import Canvas, disc, line, minus, polygon, rect, ring, rounded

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


RED = (200, 50, 50, 255)
GREEN = (70, 150, 70, 255)
GRASS = (110, 170, 90, 255)
GREY = (150, 150, 160, 255)
LIGHT = (225, 230, 240, 255)


def union(*shapes):
    return lambda x, y: any(shape(x, y) for shape in shapes)


def shifted(shape, dx, dy):
    return lambda x, y: shape(x - dx, y - dy)


def scaled(shape, factor):
    """A shape drawn in a 64-unit square, for a canvas of 64 * factor pixels."""
    return lambda x, y: shape(x / factor, y / factor)


def polyline(points, width):
    return union(*(line(ax, ay, bx, by, width) for (ax, ay), (bx, by) in zip(points, points[1:])))


def icon(name, *layers):
    c = Canvas(24, 24)
    for shape, colour in layers:
        c.paint(shape, colour)
    c.write(name)


def page(x0, y0, x1, y1):
    return [(rect(x0, y0, x1, y1), INK), (rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1), PAPER)]


def floppy(dx, dy):
    body = polygon((3 + dx, 3 + dy), (15 + dx, 3 + dy), (17 + dx, 5 + dy), (17 + dx, 17 + dy), (3 + dx, 17 + dy))
    inner = polygon((4 + dx, 4 + dy), (14.5 + dx, 4 + dy), (16 + dx, 5.5 + dy), (16 + dx, 16 + dy), (4 + dx, 16 + dy))
    return [(body, INK), (inner, BLUE), (rect(6 + dx, 4 + dy, 13 + dx, 8 + dy), PAPER),
            (rect(6 + dx, 11 + dy, 14 + dx, 16 + dy), PAPER)]


def command_icons():
    new_page = polygon((5, 2), (15, 2), (19, 6), (19, 22), (5, 22))
    icon("FileNew.png", (new_page, INK), (polygon((6, 3), (14.5, 3), (18, 6.5), (18, 21), (6, 21)), PAPER),
         (polygon((14, 2.5), (14, 7), (18.5, 7)), INK), (rect(8, 11, 16, 12), GREY), (rect(8, 14, 16, 15), GREY))
    icon("FileOpen.png", (polygon((2, 5), (9, 5), (11, 7), (20, 7), (20, 20), (2, 20)), INK),
         (polygon((3, 6), (8.5, 6), (10.5, 8), (19, 8), (19, 19), (3, 19)), FOLDER),
         (polygon((5, 11), (23, 11), (20, 20), (2, 20)), INK),
         (polygon((5.7, 12), (21.6, 12), (19.3, 19), (3.4, 19)), (245, 205, 100, 255)))
    icon("FileSave.png", *floppy(2, 2))
    icon("FileSaveAll.png", *floppy(5, 5), *floppy(0, 0))
    icon("FilePrint.png", *page(7, 2, 17, 10), (rounded(2, 9, 22, 18, 2), INK), (rounded(3, 10, 21, 17, 1.5), GREY),
         *page(6, 14, 18, 22), (disc(18.5, 12, 1), GREEN))
    undo = ring(13, 14, 8, 5, 180, 90)
    undo_head = polygon((1, 14), (9.5, 14), (5.25, 8))
    icon("EditUndo.png", (undo, INK), (undo_head, INK))
    mirror = lambda shape: (lambda x, y: shape(24 - x, y))
    icon("EditRedo.png", (mirror(undo), INK), (mirror(undo_head), INK))
    icon("EditCut.png", (line(8, 2, 15.5, 15, 2), GREY), (line(16, 2, 8.5, 15, 2), GREY),
         (ring(7, 18, 4, 2.2), INK), (ring(17, 18, 4, 2.2), INK), (disc(12, 11, 1), INK))
    icon("EditCopy.png", *page(3, 2, 15, 17), *page(9, 7, 21, 22), (rect(12, 11, 18, 12), GREY),
         (rect(12, 14, 18, 15), GREY), (rect(12, 17, 16, 18), GREY))
    icon("EditPaste.png", (rounded(3, 4, 19, 22, 2), INK), (rounded(4, 5, 18, 21, 1.5), FOLDER),
         (rounded(7, 2, 15, 7, 1.5), INK), (rect(8, 3, 14, 6), GREY), *page(10, 9, 21, 23))
    icon("EditDelete.png", (line(5, 5, 19, 19, 4), RED), (line(19, 5, 5, 19, 4), RED))
    teeth = union(*(line(12 + 6 * math.cos(a), 12 + 6 * math.sin(a), 12 + 10 * math.cos(a), 12 + 10 * math.sin(a), 3.2)
                    for a in (k * math.pi / 4 for k in range(8))))
    icon("ViewPrefs.png", (teeth, INK), (disc(12, 12, 7.5), INK), (disc(12, 12, 3), (0, 0, 0, 0)),
         (ring(12, 12, 7.5, 6.3), GREY))
    cube_front = polygon((4, 9), (15, 9), (15, 20), (4, 20))
    cube_top = polygon((4, 9), (9, 4), (20, 4), (15, 9))
    cube_side = polygon((15, 9), (20, 4), (20, 15), (15, 20))
    icon("View3D.png", (cube_front, (90, 140, 210, 255)), (cube_top, (150, 190, 240, 255)),
         (cube_side, (50, 100, 170, 255)))
    icon("ViewMap.png", (rect(2, 4, 22, 20), INK), (rect(3, 5, 21, 19), GRASS), (rect(5, 7, 19, 17), PAPER),
         (rect(6, 8, 18, 16), GRASS), (rect(8, 10, 10, 14), PAPER), (rect(14, 10, 16, 14), RED))
    icon("View3DMap.png", (polygon((6, 6), (18, 6), (23, 20), (1, 20)), INK),
         (polygon((6.6, 7), (17.4, 7), (21.6, 19), (2.4, 19)), GRASS), (rect(8, 11, 10, 15), PAPER),
         (rect(14, 11, 16, 15), RED))
    icon("ViewPaths.png", (polyline([(3, 20), (6, 12), (11, 9), (15, 14), (19, 8), (21, 3)], 2.2), RED),
         (disc(3, 20, 2), INK))
    icon("ViewObsNums.png", (rounded(3, 5, 21, 19, 6), INK), (rounded(4.5, 6.5, 19.5, 17.5, 5), PAPER),
         (rect(11.5, 8, 13.5, 16), INK), (polygon((9.5, 10), (11.5, 8), (12.5, 9.5), (10.5, 11.5)), INK))
    icon("ViewHidableText.png", (rect(4, 3, 20, 6), INK), (rect(10.5, 3, 13.5, 21), INK),
         (line(3, 21, 21, 3, 2), (200, 50, 50, 200)))
    icon("ViewCoordsSet.png", (rect(4, 3, 6, 21), INK), (rect(3, 19, 21, 21), INK),
         *((rect(6, y, 9, y + 1), INK) for y in (6, 10, 14)), *((rect(x, 16, x + 1, 19), INK) for x in (9, 13, 17)),
         (disc(15, 9, 2.5), RED))
    icon("ViewASZone.png", (rect(2, 10, 22, 22), (240, 200, 60, 160)), (rect(3, 6, 5, 12), INK),
         (rect(19, 6, 21, 12), INK), (rect(3, 7, 21, 9), RED))
    icon("PinInPlace.png", (line(8, 16, 3, 21, 1.6), INK), (polygon((6, 11), (13, 18), (15, 16), (8, 9)), RED),
         (polygon((9, 6), (18, 15), (21, 12), (12, 3)), RED), (disc(15.5, 7.5, 2), (240, 150, 150, 255)))
    icon("AutoPathFit.png", (rect(4, 4, 6, 11), INK), (rect(10, 4, 12, 11), INK), (rect(4, 6, 12, 7.5), INK),
         (polyline([(2, 21), (6, 16), (8, 9), (11, 3)], 2), RED),
         (polygon((18, 13), (19, 16), (22, 17), (19, 18), (18, 21), (17, 18), (14, 17), (17, 16)), (240, 180, 40, 255)))
    icon("UpdateFlag.png", (rect(4, 2, 6, 22), INK), (polygon((6, 3), (20, 6.5), (6, 11)), RED))
    icon("HelpContents.png", (disc(12, 12, 10), BLUE), (ring(12, 9, 4.3, 2.2, 160, 90), PAPER),
         (rect(11, 12.5, 13.2, 15), PAPER), (disc(12.1, 18, 1.4), PAPER))


def logo(name, size):
    """The ring on grass with a jump and the dog's path through it, drawn in a 64-unit square."""
    c = Canvas(size, size)
    f = size / 64
    c.paint(scaled(rounded(2, 2, 62, 62, 12), f), (60, 120, 60, 255))
    c.paint(scaled(rounded(4, 4, 60, 60, 10), f), GRASS)
    c.paint(scaled(minus(rect(10, 10, 54, 54), rect(12, 12, 52, 52)), f), PAPER)
    c.paint(scaled(polyline([(16, 48), (24, 36), (32, 30), (40, 34), (46, 24), (48, 16)], 2.5), f), RED)
    c.paint(scaled(rect(25, 20, 28, 34), f), INK)
    c.paint(scaled(rect(37, 20, 40, 34), f), INK)
    c.paint(scaled(rect(25, 24, 40, 27), f), PAPER)
    c.paint(scaled(union(rect(28, 24, 31, 27), rect(34, 24, 37, 27)), f), RED)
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
command_icons()
logo("LogoApp.png", 64)
logo("desktop/trevalle-48.png", 48)
logo("desktop/trevalle-256.png", 256)
