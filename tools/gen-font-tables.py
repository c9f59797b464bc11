#!/usr/bin/python3
"""Writes the built-in text tables of the framework:

  Framework/source/graphics/FontAdvanceTables.inc  the advance widths of the two built-in faces
  Framework/source/graphics/GlyphNameTable.inc     PostScript glyph names by character code

Run by hand from the repository root, and commit the output; the build never runs it.
Needs Debian's python3-fonttools and fonts-liberation2 (Liberation Sans is metric-compatible
with Arial, which the program's text is drawn in).

Advance tables
--------------
Advances are in 1/2048 em (Liberation Sans has 2048 units per em, so its advances are taken as
they stand). A face is a page map of 1024 bytes, entry b naming the advance page of the
characters b*64 .. b*64+63, over one table of 247 pages of 64 entries:

  page 0 .. 27     regular, blocks 0 .. 27 (U+0000 .. U+06FF), page = block
  page 12          shared by both faces: U+0300 .. U+033F, all 0 (combining marks take no room)
  page 28          shared by both faces: all 2048, for every block a face has no page for
                   (block 28, U+0700 .. U+073F, is one of them in both faces)
  page 29 .. 112   regular, the remaining blocks of REGULAR_BLOCKS in block order
  page 113 .. 231  bold, the blocks of REGULAR_BLOCKS except 12, then the blocks where the bold
                   face has glyphs that REGULAR_BLOCKS leaves out (116-119, 177, 184, 668, 670
                   with fonts-liberation2 2.1.5), all in block order
  page 232 .. 246  bold, the CJK ideograph blocks 312 .. 638 not already paged, in 15 runs of
                   neighbouring blocks, one page per run

The regular face has exactly the blocks of REGULAR_BLOCKS, whether Liberation covers them or
not; its blocks beyond them map to page 28. The bold face has metrics for the CJK ideographs,
but Liberation Sans Bold has no glyphs there, so the ideograph pages are one em throughout
(ideographs are set on a full-em body); they fill the bold face up to its 134 pages.

Within a page, a character the face has no glyph for advances by one em, and so do the
control characters U+0000 .. U+001F.

The rows of PINNED below are fixed values: where the face disagrees with one, the pinned value
is written instead and the script says so (with fonts-liberation2 2.1.5 none differ).
"""

import pathlib

from fontTools import agl
from fontTools.ttLib import TTFont

FONT_DIR = pathlib.Path("/usr/share/fonts/truetype/liberation2")
OUT_DIR = pathlib.Path(__file__).resolve().parent.parent / "Framework" / "source" / "graphics"

EM = 2048
PAGE_SIZE = 64
MAP_SIZE = 1024
PAGE_COUNT = 247
REGULAR_PAGE_COUNT = 113
COMBINING_BLOCK = 12
NO_METRICS_PAGE = 28
CJK_BLOCKS = range(312, 639)

REGULAR_BLOCKS = [
    *range(0, 28), *range(36, 54), *range(56, 63), 66, 67, *range(120, 142), 144, 145,
    *range(148, 154), 335, 498, 545, 592, 598, 928, 960, 988, *range(1004, 1020),
    1021, 1022, 1023,
]

# Character: (regular, bold).
PINNED = {
    " ": (569, 569), "!": (569, 682),
    '"': (727, 971), "#": (1139, 1139), "$": (1139, 1139), "%": (1821, 1821),
    "&": (1366, 1479), "'": (391, 487),
    "(": (682, 682), ")": (682, 682), "*": (797, 797), "+": (1196, 1196),
    ",": (569, 569), "-": (682, 682), ".": (569, 569), "/": (569, 569),
    **{digit: (1139, 1139) for digit in "0123456789"},
    ":": (569, 682), ";": (569, 682), "<": (1196, 1196), "=": (1196, 1196),
    ">": (1196, 1196), "?": (1139, 1251),
    "@": (2079, 1997), "A": (1366, 1479), "B": (1366, 1479), "C": (1479, 1479),
    "W": (1933, 1933), "a": (1139, 1139), "i": (455, 569), "l": (455, 569), "m": (1706, 1821),
}


def load_advances(style, column):
    """The face's advance of every character it has a glyph for, pinned rows applied."""
    font = TTFont(FONT_DIR / f"LiberationSans-{style}.ttf")
    assert font["head"].unitsPerEm == EM
    metrics = font["hmtx"]
    advances = {code: metrics[glyph][0] for code, glyph in font.getBestCmap().items()
                if code < MAP_SIZE * PAGE_SIZE}
    for char, values in PINNED.items():
        if advances.get(ord(char)) != values[column]:
            print(f"{style}: {char!r} pinned to {values[column]} (face: {advances.get(ord(char))})")
            advances[ord(char)] = values[column]
    return advances


def make_page(advances, block):
    first = block * PAGE_SIZE
    return [EM if code < 0x20 else advances.get(code, EM)
            for code in range(first, first + PAGE_SIZE)]


def build_tables():
    regular = load_advances("Regular", 0)
    bold = load_advances("Bold", 1)
    assert len(REGULAR_BLOCKS) == REGULAR_PAGE_COUNT - 1

    pages = []
    regular_map = [NO_METRICS_PAGE] * MAP_SIZE
    bold_map = [NO_METRICS_PAGE] * MAP_SIZE

    # Regular pages: blocks 0 to 27 keep their numbers, so the shared pages fall at 12 and 28.
    for block in REGULAR_BLOCKS:
        if len(pages) == NO_METRICS_PAGE:
            pages.append([EM] * PAGE_SIZE)
        regular_map[block] = len(pages)
        pages.append([0] * PAGE_SIZE if block == COMBINING_BLOCK else make_page(regular, block))
    assert len(pages) == REGULAR_PAGE_COUNT
    assert regular_map[COMBINING_BLOCK] == COMBINING_BLOCK

    # Bold pages of their own: the regular blocks and those where only the bold face has glyphs.
    covered = {code // PAGE_SIZE for code in bold}
    extra = sorted(covered - set(REGULAR_BLOCKS) - set(CJK_BLOCKS))
    print(f"bold blocks beyond the regular ones: {extra}")
    bold_map[COMBINING_BLOCK] = COMBINING_BLOCK
    for block in sorted(set(REGULAR_BLOCKS) - {COMBINING_BLOCK} | set(extra)):
        bold_map[block] = len(pages)
        pages.append(make_page(bold, block))

    # The CJK ideographs fill the rest, each page serving a run of neighbouring blocks.
    ideographs = [block for block in CJK_BLOCKS if bold_map[block] == NO_METRICS_PAGE]
    runs = PAGE_COUNT - len(pages)
    assert 0 < runs <= len(ideographs)
    first_run_page = len(pages)
    for run in range(runs):
        run_blocks = ideographs[run * len(ideographs) // runs:(run + 1) * len(ideographs) // runs]
        pages.append(make_page(bold, run_blocks[0]))
        assert all(make_page(bold, block) == pages[-1] for block in run_blocks)
        for block in run_blocks:
            bold_map[block] = first_run_page + run
    assert len(pages) == PAGE_COUNT
    return regular_map, bold_map, pages


def format_rows(values, per_line, indent="    "):
    return [indent + ", ".join(str(v) for v in values[at:at + per_line]) + ","
            for at in range(0, len(values), per_line)]


def write_advance_tables():
    regular_map, bold_map, pages = build_tables()
    lines = [
        "// Generated by tools/gen-font-tables.py from Liberation Sans Regular and Bold",
        "// (fonts-liberation2); do not edit. Advances in 1/2048 em.",
        "",
        "// Entry b: the advance page of the characters b * 64 to b * 64 + 63.",
        f"constexpr std::array<uint8_t, {MAP_SIZE}> kRegularPageMap = {{",
        *format_rows(regular_map, 32),
        "};",
        "",
        f"constexpr std::array<uint8_t, {MAP_SIZE}> kBoldPageMap = {{",
        *format_rows(bold_map, 32),
        "};",
        "",
        f"constexpr std::array<std::array<uint16_t, {PAGE_SIZE}>, {PAGE_COUNT}> kAdvancePages = {{ {{",
    ]
    for number, page in enumerate(pages):
        lines.append(f"    // {number}")
        lines.append("    {")
        lines.extend(format_rows(page, 16, "        "))
        lines.append("    },")
    lines.append("} };")
    (OUT_DIR / "FontAdvanceTables.inc").write_text("\n".join(lines) + "\n")


def agl_notice():
    notice = []
    for line in agl._aglText.splitlines():
        if not line.startswith("#"):
            break
        notice.append("//" + line[1:])
    return notice


def write_glyph_names():
    entries = []
    for line in agl._aglText.splitlines():
        if line and not line.startswith("#"):
            name, codes = line.split(";")
            codes = codes.split()
            if len(codes) == 1:
                entries.append((name, int(codes[0], 16)))
    entries.sort(key=lambda entry: entry[0].encode())
    assert all(code <= 0xFFFF for _, code in entries)
    print(f"glyph names: {len(entries)}")
    lines = [
        "// Generated by tools/gen-font-tables.py from the Adobe Glyph List as fontTools ships it;",
        "// do not edit. The names of a single character, sorted by name in byte order.",
        "//",
        *agl_notice(),
        "",
        f"constexpr std::array<CGlyphName, {len(entries)}> kGlyphNames = {{ {{",
        *(f'    {{ "{name}", 0x{code:04X} }},' for name, code in entries),
        "} };",
    ]
    (OUT_DIR / "GlyphNameTable.inc").write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    write_advance_tables()
    write_glyph_names()
