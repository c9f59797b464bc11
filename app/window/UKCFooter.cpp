/*
 * Draws the score sheet from a constant table of cells, in two passes over it. The first pass
 * resolves each text and finds the column widths, from which the column edges follow; the second
 * draws texts, rules and entry lines between those edges. Font size, box height and row positions
 * derive from the sheet's width, while the line widths are fixed. The constructor records the
 * width and the class in the type key, the two values that tell one sheet's drawing from
 * another's.
 */
#include "window/UKCFooter.h"

#include "ArchiveWriter.h"
#include "Check.h"
#include "Font.h"
#include "Graphics.h"
#include "course/FooterTextBlock.h"
#include "shapes/ShellServices.h"

#include <algorithm>
#include <array>

namespace {

// The font size as a share of the sheet's width: a sheet 1000 wide gets size 18.
constexpr float kFontPerWidth = 0.018f;
constexpr float kOutlineWidth = 20;
constexpr float kRuleWidth = 10;
// In font sizes, not pixels: at size 18 an entry line is 72 long.
constexpr float kEntryLineLength = 4;
constexpr int kColumns = 5;
constexpr int kRows = 5;
constexpr CColor kBlack = 0xFF000000;
constexpr CColor kWhite = 0xFFFFFFFF;

using Alignment = CFooterTextBlock::Alignment;

// One cell: no text (a rule across the column), an empty text (nothing), or a text with its
// style; an entry line follows the text at the column's right edge, with the value on it.
struct CCell {
    enum class Kind { Rule, Blank, Text };
    Kind kind { Kind::Blank };
    // Null in a Text cell stands for the class name, which Draw puts in its place.
    const wchar_t* text { L"" };
    bool bold { false };
    Alignment alignment { Alignment::kLeft };
    bool entryLine { false };
    bool value { false };
};

constexpr CCell Rule { CCell::Kind::Rule };
constexpr CCell Blank { CCell::Kind::Blank };
constexpr CCell Text(const wchar_t* text) { return { CCell::Kind::Text, text }; }
constexpr CCell Line(const wchar_t* text, bool bold = false) { return { CCell::Kind::Text, text, bold, Alignment::kLeft, true }; }
constexpr CCell Centred(const wchar_t* text, bool bold) { return { CCell::Kind::Text, text, bold, Alignment::kCentre }; }
// The class name's place.
constexpr CCell ClassName { CCell::Kind::Text, nullptr, true, Alignment::kCentre };

// Columns from left to right, rows from the top.
const CCell kCells[kColumns][kRows] = {
    { Blank, Text(L"Entry #"), Rule, Blank, Text(L"Breed:") },
    { Text(L"Agility Class:"), ClassName, Rule, Text(L"Hgt. Division:"), Centred(L"Toy  1   2   3", false) },
    { Line(L"Running Time"), Line(L"Course Time"), Line(L"Time Faults"), Blank, Blank },
    { Line(L"Running Faults"), Line(L"Other Faults"), Line(L"Additional Faults"), Line(L"Time Faults"),
      Line(L"Total Faults", true) },
    { { CCell::Kind::Text, L"Course Value", false, Alignment::kLeft, true, true }, Line(L"Total Faults"),
      Line(L"Final Score", true), Rule, Centred(L"Qual      Non-Qual", true) },
};

// The order is fixed by the class numbers: class n is entry n - 1, so a name inserted in the
// middle would rename the classes after it.
const std::array<std::wstring, 12> kClassNames = {
    L"I", L"II", L"III", L"Std Beginner", L"Std Intermediate", L"Std Excellent", L"Hurdles Novice", L"Hurdles Elite",
    L"Tunnels Novice", L"Tunnels Elite", L"3oK Novice", L"3oK Elite",
};

}

const std::wstring& CUKCFooter::GetClassName(int32_t ukcClass)
{
    // The range is tested before the subtraction and the cast, as class 0 would otherwise become a
    // huge index.
    if (!ZCHECK(ukcClass >= 1 && ukcClass <= static_cast<int32_t>(kClassNames.size())))
        return kClassNames.front();
    return kClassNames[static_cast<size_t>(ukcClass - 1)];
}

CUKCFooter::CUKCFooter(int32_t ukcClass, float width) : m_class(ukcClass), m_width(width)
{
    // Draw reads no other members than these two, so a new member that alters the drawing belongs
    // in the key as well.
    CArchiveWriter& key = SetTypeKey();
    key.SerializeFloat24(m_width);
    key.SerializeInt8(m_class);
}

void CUKCFooter::Draw(CGraphics* graphics) const
{
    const float size = m_width * kFontPerWidth;
    const CFont font(false, size);
    const float lineHeight = font.GetLineHeight();
    const std::wstring& className = GetClassName(m_class);

    // The white box.
    graphics->SetStrokeColor(kBlack);
    graphics->SetFillColor(kWhite);
    graphics->SetLineWidth(kOutlineWidth);
    graphics->SetDashMode(0);
    const float height = UKCFooterHeight(m_width);
    graphics->BeginPath(true, true, 1);
    graphics->AddRect({ 0, 0, m_width, height });
    graphics->EndPath();

    // The blocks of the cells, and each column as wide as its widest cell.
    std::array<std::array<std::wstring, kRows>, kColumns> texts;
    // Starts at 0, so a column's width comes from its Text cells alone; rules and blanks add
    // nothing.
    std::array<float, kColumns> widths {};
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            const CCell& cell = kCells[c][r];
            if (cell.kind != CCell::Kind::Text)
                continue;
            texts[c][r] = cell.text ? cell.text : className;
            // The entry line flag counts here, where the block is measured; the drawing pass
            // leaves it off.
            const CFooterTextBlock block(&texts[c][r], cell.entryLine, cell.bold, cell.alignment);
            widths[c] = std::max(widths[c], block.GetWidth(size));
        }
    }

    // The columns from the right edge leftwards, the leftmost from 0; a rule between two.
    std::array<float, kColumns + 1> edges {};
    // Each edge lies its column's width left of the next one, and the first column takes what
    // remains. With a width of 1000 and columns 1 to 4 measuring 200, 150, 250 and 180, the edges
    // are 0, 220, 420, 570, 820 and 1000.
    edges[kColumns] = m_width;
    for (int c = kColumns - 1; c > 0; --c)
        edges[c] = edges[c + 1] - widths[c];
    edges[0] = 0;
    graphics->SetLineWidth(kRuleWidth);
    // Starts at 1 and stops before the last edge, as the box's outline already closes both sides.
    for (int c = 1; c < kColumns; ++c) {
        graphics->BeginPolyline(0);
        graphics->MoveTo({ edges[c], 0 });
        graphics->LineTo({ edges[c], height });
        graphics->EndPath();
    }

    // The cells, row k one line height below row k - 1.
    const float baselineInRow = size / 2 + font.GetGlyphAscent();
    for (int c = 0; c < kColumns; ++c) {
        const float left = edges[c];
        const float right = edges[c + 1];
        for (int r = 0; r < kRows; ++r) {
            const CCell& cell = kCells[c][r];
            const float top = static_cast<float>(r) * lineHeight;
            const float baseline = top + baselineInRow;
            // Serves both the Rule cells and the entry lines, at the baseline of the current row
            // and with the line width set for the column rules.
            auto rule = [graphics, baseline](float from, float to) {
                graphics->BeginPolyline(0);
                graphics->MoveTo({ from, baseline });
                graphics->LineTo({ to, baseline });
                graphics->EndPath();
            };
            if (cell.kind == CCell::Kind::Rule) {
                rule(left + size / 2, right - size / 2);
                continue;
            }
            if (cell.kind == CCell::Kind::Blank)
                continue;
            // An entry line takes the right end of the cell, so its text has to start at the left.
            ZCHECK(!cell.entryLine || cell.alignment == Alignment::kLeft);
            // The flag is false because the entry line is drawn below, against the column's right
            // edge.
            const CFooterTextBlock block(&texts[c][r], false, cell.bold, cell.alignment);
            // The anchor goes with the alignment: the column's middle for centred text, otherwise
            // the edge that the text is aligned to.
            const float x = cell.alignment == Alignment::kCentre  ? (left + right) / 2
                            : cell.alignment == Alignment::kRight ? right
                                                                  : left;
            block.Draw(*graphics, { x, top }, size);
            if (!cell.entryLine)
                continue;
            // Ends half a font size inside the column. At size 18 with the right edge at 1000, the
            // line runs from 910 to 982.
            const float lineEnd = right - size / 2;
            const float lineStart = lineEnd - kEntryLineLength * size;
            rule(lineStart, lineEnd);
            if (cell.value) {
                // The saved state keeps the value's font and text alignment from reaching the
                // cells drawn after it.
                graphics->PushState();
                graphics->SetFont(font);
                graphics->SetTextAlignment(1, 5);
                // Placed at the middle of the entry line and raised an eighth of the font size, so
                // that it stands just clear of it.
                graphics->DrawText(L"200", { (lineStart + lineEnd) / 2, baseline - size / 8 });
                graphics->PopState();
            }
        }
    }
}
