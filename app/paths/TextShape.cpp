/*
 * Lays out a block of formatted text, measures a frame around it and draws both as a box with text
 * on the map and in 3D. Text arrives from old text lines, records, the dialog or plain strings;
 * each route fills m_block and refreshes m_frame, and placement, snapping and drawing work from
 * that frame. m_serialized holds the stored form of the block, so code that changes the block's
 * content has to serialise it again. UpdateFrame has to follow a change of text, font or wrap
 * width and come before a margin placement, which is computed from the frame's size.
 */
#include "paths/TextShape.h"

#include "Archive.h"
#include "ArchiveWriter.h"
#include "Check.h"
#include "Graphics.h"
#include "colours/Palette.h"
#include "shapes/ShapeCourse.h"
#include "dialogs/TextDlg.h"
#include "measure/HouseMode.h"
#include "paths/PartKey.h"
#include "shapes/ShapeFace.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int32_t kTabWidth = 360;
constexpr int32_t kFontSize = 240;
constexpr int32_t kHouseFontSize = 280;
// Around the text: 140 each side, 100 above, 92 below.
constexpr float kFrameWidthExtra = 280;
constexpr float kFrameHeightExtra = 192;
constexpr float kLeftInset = 140;
constexpr float kTopInset = 100;
// The margin above the text is 8 larger than the one below, so the text's middle lies (100 - 92) /
// 2 = 4 below the frame's middle.
constexpr float kBareCentreY = 4;
// Fill at 0.2, text at 0.7 and outline at 0.8 have heights of their own, so that no two of them
// share a plane.
constexpr float kTextZ = 0.7f;
constexpr float kBackgroundFillZ = 0.2f;
constexpr float kBackgroundStrokeZ = 0.8f;
constexpr float kOutlineWidth = 30;
// Ten feet, and the inches of a metre times 100 000.
constexpr int32_t kTenFeet = 1200;
constexpr int32_t kUnitsPerMetreTimes254 = 100000;
// A text this short stands up in 3D when read from the previous version.
constexpr int32_t kTiltedBelow = 16;
constexpr int32_t kBackgroundPart = 25;
constexpr int32_t kTextPart = 26;
constexpr int32_t kFramePart = 15;

// Rounds up to an even whole number, so that half a frame is whole too: 1281.3 gives 1282, and
// 282.5 gives 283 and then 284. An even whole value stays as it is.
float EvenCeil(float v)
{
    float whole = std::ceil(v);
    if (std::fmod(whole, 2.0f) != 0)
        whole += 1;
    return whole;
}

int32_t CharCount(const CFmtTextEditor& block)
{
    // Without the final paragraph mark.
    return block.GetCharCount() - 1;
}

void Load(CFmtTextEditor& block, const std::string& serialized)
{
    // Selecting everything first makes the insertion replace the block's present text instead of
    // adding to it.
    block.SelectAll();
    block.InsertFormatted(serialized);
    block.SetSelection(0, 0, false);
}

void HoldWrapWidth(CFmtTextEditor& block)
{
    // A wrap width of 0 or below would break every character onto a line of its own.
    if (block.GetWrapWidth() < CTextShape::kMinWrapWidth)
        block.SetWrapWidth(CTextShape::kMinWrapWidth);
}

}

// ---- Drawables ----

CTextShape::CBackground::CBackground(CSize size, int32_t fillIndex, BrushType brush, bool outline,
                                     int32_t outlineIndex)
    : m_size(size), m_fillIndex(fillIndex), m_brush(brush), m_outline(outline), m_outlineIndex(outlineIndex)
{
    // The key takes in every field that Draw reads. A field added to the drawing has to be added
    // here as well, or two different boxes would share one key.
    CArchiveWriter& key = SetTypeKey();
    KeyFloat16(key, size.width);
    KeyFloat16(key, size.height);
    KeyInt8(key, fillIndex);
    KeyInt8(key, static_cast<int32_t>(brush));
    KeyBool(key, outline);
    KeyInt8(key, outlineIndex);
}

void CTextShape::CBackground::Draw(CGraphics* graphics) const
{
    graphics->SetBrushType(m_brush);
    graphics->SetFillColor(GetPalette().GetColor(m_fillIndex));
    graphics->SetFillZ(kBackgroundFillZ);
    graphics->SetStrokeColor(GetPalette().GetColor(m_outlineIndex));
    graphics->SetLineWidth(kOutlineWidth);
    graphics->SetStrokeZ(kBackgroundStrokeZ);
    // The rectangle is centred on the origin, so the caller moves the transform to where the
    // middle of the box belongs.
    const float w = m_size.width / 2;
    const float h = m_size.height / 2;
    graphics->BeginPath(m_outline, true, 0);
    graphics->MoveTo({ -w, -h });
    graphics->LineTo({ w, -h });
    graphics->LineTo({ w, h });
    graphics->LineTo({ -w, h });
    graphics->LineTo({ -w, -h });
    graphics->EndPath();
}

// Keeps a reference to the shape, not a copy, so the label must not outlive it; Describe3D makes
// one on the stack for a single drawing.
CTextShape::CTilted::CTilted(const CTextShape& shape) : CTextLabel(true), m_shape(shape)
{
    SetFace(Face::Scene3D);
}

void CTextShape::CTilted::Draw(CGraphics* graphics) const
{
    m_shape.DrawFace(graphics, false);
}

void CTextShape::CTilted::AppendKey(CArchiveWriter& key) const
{
    // WriteRecord asks its archive for the major version to decide whether the tilted flag is
    // written, so the version is set before the record goes into the key.
    SetRecordKeyVersion(key);
    m_shape.WriteRecord(key);
}

// ---- Layout ----

CTextShape::CTextShape() = default;

void CTextShape::InitLayout(CFmtTextEditor& block, const CShapeCourse& course)
{
    block.SetDefaultTabWidth(kTabWidth);
    block.SetShrinkToFit(true);
    block.SelectAll();
    block.SetFontSize(kFontSize);
    block.SetSelection(0, 0, false);
    // Nothing is serialised here. SetText, ResetToDefaults and ReadLegacyText serialise the block
    // themselves once they have finished with it.
    ApplyHouseFont(block, nullptr);
    const auto ringWidth = static_cast<int32_t>(course.GetWidth());
    int32_t width = 0;
    if (course.IsMetric()) {
        // Whole metres that fit into the ring less 280, the frame's side margins, at 100000 / 254
        // = 393.7 units a metre. A ring 8000 wide gives 7720 * 254 / 100000 = 19 metres, which the
        // next line turns back into 7480 units. The product is formed in 64 bits, so that a wide
        // ring can't overflow it.
        const int64_t metres = (static_cast<int64_t>(ringWidth) - 280) * 254 / kUnitsPerMetreTimes254;
        width = static_cast<int32_t>(metres * kUnitsPerMetreTimes254 / 254);
    } else {
        // The integer division drops the part step: a ring 8000 wide gives 7720 / 1200 = 6 steps,
        // so 7200.
        width = (ringWidth - 280) / kTenFeet * kTenFeet;
    }
    // The minimum of 600 is applied before the ring's width, so in a ring narrower than 600 the
    // ring's width wins.
    width = std::min(ringWidth, std::max(kMinWrapWidth, width));
    block.SetWrapWidth(std::max(0, width));
}

void CTextShape::ApplyHouseFont(CFmtTextEditor& block, std::string* out)
{
    if (!IsHouseMode())
        return;
    block.SelectAll();
    block.SetFontSize(kHouseFontSize);
    block.SetSelection(0, 0, false);
    // The new size is part of the formatted text, so a caller that already holds a serialised form
    // needs it renewed to match the block.
    if (out)
        *out = block.Serialize(0, block.GetCharCount());
}

CSize CTextShape::GetFrameSize(const CFmtTextEditor& block)
{
    // An empty text has no lines to measure, only its margins.
    if (CharCount(block) == 0)
        return { kFrameWidthExtra, kFrameHeightExtra };
    // A text 1001.3 wide and 240 high gets a frame of 1282 by 432.
    return { EvenCeil(block.GetWidth() + kFrameWidthExtra), EvenCeil(block.GetHeight() + kFrameHeightExtra) };
}

void CTextShape::UpdateFrame()
{
    m_frame = GetFrameSize(m_block);
}

void CTextShape::SetText(const std::wstring& text)
{
    InitLayout(m_block, *GetCourse());
    m_showBox = false;
    m_block.InsertPlainText(text);
    // Only ever widens: a text measured at 7600 in a wrap width of 7200 raises it to 7600, while a
    // shorter one leaves it alone.
    m_block.SetWrapWidth(std::max(static_cast<int32_t>(std::ceil(m_block.GetWidth())), m_block.GetWrapWidth()));
    UpdateFrame();
    m_block.SelectAll();
    m_block.SetAlignment(TextAlignment::kCentred);
    // Serialised after the alignment is set, so that the stored form is centred as well.
    m_serialized = m_block.Serialize(0, m_block.GetCharCount());
    m_block.SetSelection(0, 0, false);
    Rebuild();
}

void CTextShape::ResetToDefaults()
{
    InitLayout(m_block, *GetCourse());
    m_serialized = m_block.Serialize(0, m_block.GetCharCount());
    UpdateFrame();
}

std::wstring CTextShape::GetPlainText() const
{
    return m_block.GetPlainText(0, CharCount(m_block));
}

// Keeps the given string as the stored form, even where the block's wrap width is then raised to
// the minimum. Unlike SetText it doesn't call Rebuild.
void CTextShape::LoadSerializedText(const std::string& text)
{
    m_serialized = text;
    Load(m_block, m_serialized);
    HoldWrapWidth(m_block);
    UpdateFrame();
}

CPoint CTextShape::GetHandle(int handle) const
{
    // handle / 2 picks the side in x and handle % 2 the side in y, each mapped from 0 or 1 to -1
    // or 1. Handle 0 is (-w/2, -h/2), 1 is (-w/2, h/2), 2 is (w/2, -h/2) and 3 is (w/2, h/2).
    const float x = static_cast<float>(2 * (handle / 2) - 1) * m_frame.width / 2;
    const float y = static_cast<float>(2 * (handle % 2) - 1) * m_frame.height / 2;
    return { x, y };
}

// ---- Margins ----

void CTextShape::PlaceInMargin(int32_t side)
{
    const CShapeCourse& course = *GetCourse();
    const CMargins& margins = course.GetMargins();
    CPoint at = GetPlacement().GetTranslation2D();
    switch (side) {
    case kTop:
        // At the top and left the frame's outer edge goes to the outer edge of the margin: a frame
        // 432 high in a margin of 600 gets y = 216 - 600 = -384 and reaches from -600 to -168.
        at.y = m_frame.height / 2 - margins.top;
        break;
    case kBottom:
        // At the bottom and right the frame's inner edge goes onto the edge of the ring instead,
        // so the size of the margin doesn't enter.
        at.y = course.GetHeight() + m_frame.height / 2;
        break;
    case kLeft:
        at.x = m_frame.width / 2 - margins.left;
        break;
    case kRight:
        at.x = course.GetWidth() + m_frame.width / 2;
        break;
    default:
        return;
    }
    CTransform placement = GetPlacement();
    placement.SetTranslation2D(at);
    SetPlacement(placement);
}

bool CTextShape::IsInSideMargin(CPoint point) const
{
    const CShapeCourse& course = *GetCourse();
    const CMargins& margins = course.GetMargins();
    // Only the coordinate across the pinned margin is tested; along it the point may lie anywhere,
    // even past the ring's corners. An unpinned text is in no margin.
    switch (m_ringSide) {
    case kTop:
        return -margins.top <= point.y && point.y <= 0;
    case kBottom:
        return course.GetHeight() <= point.y && point.y <= course.GetHeight() + margins.bottom;
    case kLeft:
        return -margins.left <= point.x && point.x <= 0;
    case kRight:
        return course.GetWidth() <= point.x && point.x <= course.GetWidth() + margins.right;
    default:
        return false;
    }
}

bool CTextShape::IsBareOutsideRing() const
{
    if (m_showBox)
        return false;
    const CPoint at = GetPlacement().GetTranslation2D();
    const CShapeCourse& course = *GetCourse();
    // The middle counts as inside from 0 up to but not including the far edge, so a text centred
    // exactly on the right or bottom edge is outside.
    return at.x < 0 || at.x >= course.GetWidth() || at.y < 0 || at.y >= course.GetHeight();
}

std::pair<float, float> CTextShape::TakeLegacyMargins(CShapeCourse& course)
{
    float top = -1;
    float bottom = -1;
    for (CShape* shape : course.GetShapes()) {
        auto* text = dynamic_cast<CTextShape*>(shape);
        // When several texts ask for the same side, the last one in the course's list decides.
        if (!text || text->m_legacyMarginSide == kFree)
            continue;
        (text->m_legacyMarginSide == kTop ? top : bottom) = text->m_legacyMargin;
        // Clearing the side makes the request count once: a second call finds nothing and returns
        // -1 for both.
        text->m_legacyMarginSide = kFree;
    }
    return { top, bottom };
}

CMargins CTextShape::RaisedLegacyMargins(CShapeCourse& course)
{
    const auto [top, bottom] = TakeLegacyMargins(course);
    CMargins raised = course.GetMargins();
    const float ring = course.GetHeight();
    // The request is cut to the room left beside the ring and the other margin, and the outer
    // maximum keeps a lack of room from lowering the present margin. The top goes first, so the
    // bottom below gets what the raised top leaves.
    if (top > raised.top)
        raised.top = std::max(raised.top, std::min(top, CShapeCourse::kMaxExtent - ring - raised.bottom));
    if (bottom > raised.bottom)
        raised.bottom = std::max(raised.bottom, std::min(bottom, CShapeCourse::kMaxExtent - ring - raised.top));
    return raised;
}

void CTextShape::ApplyLegacyMargins(CShapeCourse& course)
{
    // Both requests are collected before the first margin is set, because setting one can delete
    // the very texts that carry them.
    const auto [top, bottom] = TakeLegacyMargins(course);
    const CMargins& margins = course.GetMargins();
    if (top >= 0) {
        // The present bottom margin takes up room only if it stays; when a new one is asked for,
        // the top may use its share. The maximum with 0 keeps the upper bound of std::clamp from
        // falling below the lower one, which the function doesn't allow.
        const float room = CShapeCourse::kMaxExtent - course.GetHeight() - (bottom >= 0 ? 0 : margins.bottom);
        course.SetNonNegativeLength(CourseLength::TopMargin, std::clamp(top, 0.0f, std::max(0.0f, room)));
    }
    if (bottom >= 0) {
        // The top margin is read afresh, since it may just have been set.
        const float room = CShapeCourse::kMaxExtent - course.GetHeight() - course.GetMargins().top;
        course.SetNonNegativeLength(CourseLength::BottomMargin, std::clamp(bottom, 0.0f, std::max(0.0f, room)));
    }
}

// ---- Dragging ----

void CTextShape::AddSnapTargets(CStickyValue& x, CStickyValue& y, const CShape& other) const
{
    const auto* moving = dynamic_cast<const CTextShape*>(&other);
    if (!moving)
        return;
    const CPoint c = GetPlacement().GetTranslation2D();
    const float hw = m_frame.width / 2, hh = m_frame.height / 2;
    const float mw = moving->m_frame.width / 2, mh = moving->m_frame.height / 2;
    // In turn these put the moving text against this one's left edge, line up the left edges, and
    // put it against the right edge. With this text centred at 1000 and 400 wide and the moving
    // one 200 wide, they are 700, 900 and 1300. The y values do the same for top and bottom.
    for (const float v : { c.x - hw - mw, c.x - hw + mw, c.x + hw + mw })
        x.AddValue(v);
    for (const float v : { c.y - hh - mh, c.y - hh + mh, c.y + hh + mh })
        y.AddValue(v);
}

void CTextShape::MoveTo(CPoint point)
{
    if (!IsInSideMargin(point)) {
        CShape::MoveTo(point);
        return;
    }
    PlaceInMargin(m_ringSide);
    // The offset is taken after the text has been put into the margin, so that adding it to the
    // same point in DragTo gives the placed position and the text doesn't jump. BeginDrag follows
    // because it hands the current position to the snap values.
    m_dragOffset = GetPlacement().GetTranslation2D() - point;
    BeginDrag();
}

void CTextShape::DragTo(CPoint point)
{
    // While the pointer stays in the margin the text keeps its distance from it; once the pointer
    // leaves, the text's middle goes to the pointer itself.
    if (m_ringSide != kFree && IsInSideMargin(point))
        SetPositionSnapped(point + m_dragOffset);
    else
        SetPositionSnapped(point);
}

void CTextShape::BeginDrag()
{
    const CShapeCourse& course = *GetCourse();
    course.CollectSnapTargets(GetStickyX(), GetStickyY(), *this);
    const CRect bounds = course.GetDrawingBounds({});
    const float hw = m_frame.width / 2, hh = m_frame.height / 2;
    const float w = course.GetWidth(), h = course.GetHeight();
    // Centre positions that put the frame just inside the drawing bounds, against either side of
    // each ring edge, or in the middle of the ring.
    for (const float v : { bounds.x0 + hw, -hw, hw, w / 2, w - hw, w + hw, bounds.x1 - hw })
        GetStickyX().AddValue(v);
    for (const float v : { bounds.y0 + hh, -hh, hh, h / 2, h - hh, h + hh, bounds.y1 - hh })
        GetStickyY().AddValue(v);
    const CPoint at = GetPlacement().GetTranslation2D();
    GetStickyX().SetOffset(at.x);
    GetStickyY().SetOffset(at.y);
}

// ---- Files ----

void CTextShape::ReadLegacyText(const std::string& /*fileName*/, std::istream& line)
{
    InitLayout(m_block, *GetCourse());
    int boxed = -1;
    // A failed read can leave 0 in the number and stops the stream. The stream is cleared so that
    // the quoted lines can still be read, and -1 is put back so that a missing number counts as
    // boxed.
    if (!(line >> boxed)) {
        line.clear();
        boxed = -1;
    }
    m_showBox = boxed != 0;
    m_hidable = false;

    enum class State { Between, InString, Escape };
    State state = State::Between;
    std::wstring buffer;
    int lines = 0;
    int octalDigits = 0;
    int octal = 0;
    bool listEnded = false;
    while (!listEnded) {
        const int c = line.get();
        if (c == std::char_traits<char>::eof())
            break;
        switch (state) {
        case State::Between:
            if (c == '"') {
                buffer.clear();
                state = State::InString;
            } else if (c != ' ') {
                // The character that ends the list is consumed here, so the loop over the letters
                // starts right behind it.
                listEnded = true;
            }
            break;
        case State::InString:
            if (c == '\\') {
                state = State::Escape;
            } else if (c == '"') {
                if (lines > 0)
                    m_block.InsertChar(10);
                m_block.InsertPlainText(buffer);
                ++lines;
                state = State::Between;
            } else {
                buffer.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
            }
            break;
        case State::Escape:
            // A backslash or quote stands for itself only directly after the backslash; once a
            // digit has been read, anything but another octal digit ends the list.
            if (octalDigits == 0 && (c == '\\' || c == '"')) {
                buffer.push_back(static_cast<wchar_t>(c));
                state = State::InString;
            } else if ('0' <= c && c <= '7') {
                octal = octal * 8 + (c - '0');
                // An octal escape has exactly three digits: \101 gives 1 * 64 + 0 * 8 + 1 = 65,
                // the letter A. Values above 255 wrap, so \777 gives 255.
                if (++octalDigits == 3) {
                    buffer.push_back(static_cast<wchar_t>(octal % 256));
                    octal = 0;
                    octalDigits = 0;
                    state = State::InString;
                }
            } else {
                listEnded = true;
            }
            break;
        }
    }
    m_block.SetWrapWidth(std::max(static_cast<int32_t>(std::ceil(m_block.GetWidth())), m_block.GetWrapWidth()));
    UpdateFrame();

    // The line count only sets the default; a later C or L overrides it, and the last of them
    // holds.
    TextAlignment alignment = lines >= 2 ? TextAlignment::kCentred : TextAlignment::kLeft;
    bool inMargin = false;
    float y = 0;
    for (int c = line.get(); c != std::char_traits<char>::eof(); c = line.get()) {
        if (c == 'C') {
            alignment = TextAlignment::kCentred;
        } else if (c == 'L') {
            alignment = TextAlignment::kLeft;
        } else if (c == 'H' || c == 'F') {
            inMargin = true;
            m_legacyMarginSide = c == 'H' ? kTop : kBottom;
            // The margin asked for is the height of the frame, so the frame has to be measured
            // before the letters are read. The y values put the frame against the ring from
            // outside: at a height of 292, H gives -146.
            m_legacyMargin = m_frame.height;
            y = c == 'H' ? -m_frame.height / 2 : GetCourse()->GetHeight() + m_frame.height / 2;
        }
    }
    if (inMargin) {
        // Half of this is the x of the text's middle: half the ring's width centres it, and half
        // the frame's width puts its left edge at 0. Both coordinates are then rounded to whole
        // units.
        const float across = alignment == TextAlignment::kCentred ? GetCourse()->GetWidth() : m_frame.width;
        CTransform placement;
        placement.SetTranslation2D({ std::floor(across / 2 + 0.5f), std::floor(y + 0.5f) });
        SetPlacement(placement);
        m_showBox = false;
    }
    m_block.SelectAll();
    m_block.SetAlignment(alignment);
    m_serialized = m_block.Serialize(0, m_block.GetCharCount());
    m_block.SetSelection(0, 0, false);
    m_tilted = CharCount(m_block) < kTiltedBelow;
}

void CTextShape::WriteRecord(CArchive& archive) const
{
    // The archive's calls take references that they may also write to, so this const method hands
    // them copies. The order here has to stay the same as the reading order in SerializeExtra.
    std::string text = m_serialized;
    int32_t wrap = m_block.GetWrapWidth();
    bool box = m_showBox;
    bool hidable = m_hidable;
    bool tilted = m_tilted;
    archive.Serialize(text);
    archive.SerializeInt16(wrap);
    archive.Serialize(box);
    archive.Serialize(hidable);
    if (archive.GetVersionMajor() >= 4)
        archive.Serialize(tilted);
}

void CTextShape::SerializeExtra(CArchive& archive)
{
    if (!archive.IsReading()) {
        WriteRecord(archive);
        return;
    }
    int32_t wrap = 0;
    archive.Serialize(m_serialized);
    archive.SerializeInt16(wrap);
    // The width is held to the minimum before loading, so that the text isn't laid out too narrow,
    // and checked again afterwards in case the loaded text changed it.
    m_block.SetWrapWidth(std::max(kMinWrapWidth, wrap));
    Load(m_block, m_serialized);
    HoldWrapWidth(m_block);
    // The house font can change both the stored text and its measured size, so it is applied
    // before the frame is computed.
    ApplyHouseFont(m_block, &m_serialized);
    UpdateFrame();
    archive.Serialize(m_showBox);
    archive.Serialize(m_hidable);
    if (archive.GetVersionMajor() >= 4)
        archive.Serialize(m_tilted);
    else
        m_tilted = CharCount(m_block) < kTiltedBelow;
}

void CTextShape::AddDrawKey(CArchiveWriter& key) const
{
    // Neither value follows from the shape's record alone: the first depends on placement and ring
    // size and changes the box DrawFace draws, the second depends on a course setting.
    KeyInt8(key, IsBareOutsideRing() ? 1 : 0);
    KeyInt8(key, m_hidable && !GetCourse()->GetSettings().showHidableText ? 1 : 0);
}

bool CTextShape::IsVisible() const
{
    return !m_hidable || GetCourse()->GetSettings().showHidableText;
}

bool CTextShape::AfterSelectionMoved()
{
    // A move across the ring's edge can change IsBareOutsideRing and with it the size of the box
    // on the map. A text with a shown box is never bare, so it needs no rebuild for this.
    if (IsSelected() && !m_showBox)
        Rebuild();
    return false;
}

// ---- Dialog ----

void CTextShape::PropertiesToDialog(CShapeDialog* dialog) const
{
    auto* text = dynamic_cast<CTextDlg*>(dialog);
    if (!ZCHECK(text))
        return;
    auto& self = const_cast<CTextShape&>(*this);
    // The slot is remembered so that PropertiesFromDialog can fetch this shape's own text again;
    // the cast is needed because this method is const.
    self.m_dialogSlot = text->SetText(m_serialized);
    text->SetShowBox(m_showBox);
    text->Set3DOption(m_tilted);
    text->SetHidable(m_hidable);

    const CShapeCourse& course = *GetCourse();
    const COutsideCounts counts = course.CountShapesOutsideRing();
    const CMargins& margins = course.GetMargins();
    const CPoint at = GetPlacement().GetTranslation2D();
    // The side offered is worked out from the geometry, not from m_ringSide: the text must be the
    // one shape counted beyond that edge and fill the margin exactly. A frame 432 high centred at
    // y = -216 with a top margin of 432 gives kTop. In a corner, top and bottom are tried before
    // left and right.
    int32_t side = kFree;
    if (at.y < 0 && counts.above == 1 && m_frame.height == margins.top)
        side = kTop;
    else if (at.y > course.GetHeight() && counts.below == 1 && m_frame.height == margins.bottom)
        side = kBottom;
    else if (at.x < 0 && counts.left == 1 && m_frame.width == margins.left)
        side = kLeft;
    else if (at.x > course.GetWidth() && counts.right == 1 && m_frame.width == margins.right)
        side = kRight;
    text->SetRingSide(side);
}

void CTextShape::PropertiesFromDialog(const CShapeDialog* dialog)
{
    const auto* text = dynamic_cast<const CTextDlg*>(dialog);
    if (!ZCHECK(text))
        return;
    m_serialized = text->GetText(m_dialogSlot);
    Load(m_block, m_serialized);
    HoldWrapWidth(m_block);
    m_ringSide = text->GetRingSide();
    // A mixed option has no single value for the selected shapes, so each shape keeps its own.
    if (!text->IsShowBoxMixed())
        m_showBox = text->GetShowBox();
    if (!text->Is3DOptionMixed())
        m_tilted = text->Get3DOption();
    if (!text->IsHidableMixed())
        m_hidable = text->GetHidable();
    UpdateFrame();
    if (text->GetShapeCount() == 0)
        text->ApplyTemplateMargin();
    // The slot is -1 until PropertiesToDialog has run, and such a shape isn't moved. The placement
    // comes after UpdateFrame because it needs the new size.
    if (m_dialogSlot >= 0 && m_ringSide != kFree)
        PlaceInMargin(m_ringSide);
    m_block.InvalidateBounds();
}

// ---- Drawing ----

void CTextShape::DrawFace(CGraphics* graphics, bool map) const
{
    const float hw = m_frame.width / 2, hh = m_frame.height / 2;
    CSize size = m_frame;
    CPoint centre;
    int32_t fill = GetPartColourIndex(kBackgroundPart);
    int32_t outline = GetPartColourIndex(kFramePart);
    BrushType brush = kSolidBrush;
    if (map) {
        if (IsBareOutsideRing()) {
            // Without its margins the box is just the size of the text, and it is shifted by 4 to
            // lie exactly behind it.
            size = { m_frame.width - kFrameWidthExtra, m_frame.height - kFrameHeightExtra };
            centre = { 0, kBareCentreY };
        }
        fill = GetBackgroundColourIndex();
        outline = GetForegroundColourIndex();
        brush = graphics->GetState().m_brushType;
        // The block is mutable and shared by the map and 3D drawings, so its colours are set anew
        // for each.
        m_block.SetTextColor(GetForegroundColour());
        m_block.SetBackgroundColor(GetBackgroundColour());
    } else {
        m_block.SetTextColor(GetPartColour(kTextPart));
        m_block.SetBackgroundColor(GetPartColour(kBackgroundPart));
    }
    m_block.InvalidateBounds();
    const CBackground background(size, fill, brush, m_showBox, outline);
    graphics->PushState();
    // The offset is in map orientation, y down, while the device's y points up, hence the sign.
    // The state is restored afterwards so that the shift doesn't carry over to the text.
    graphics->GetTransform().TranslateLocal({ centre.x, -centre.y, 0 });
    graphics->Subshape(&background, kAsDrawn, 0);
    graphics->PopState();
    graphics->PushState();
    graphics->SetTextZ(kTextZ);
    // The block is placed by its top left corner: in a frame of 1280 by 432 that is (140 - 640,
    // 216 - 100) = (-500, 116). In 3D the text is also lifted off the box.
    graphics->GetTransform().TranslateLocal({ kLeftInset - hw, hh - kTopInset, map ? 0 : kTextZ });
    graphics->Subshape(&m_block, kAsDrawn, 0);
    graphics->PopState();
}

void CTextShape::Describe2D(CGraphics* graphics) const
{
    PrepareDrawingStyle(graphics);
    DrawFace(graphics, true);
}

void CTextShape::Describe3D(CGraphics* graphics) const
{
    PrepareDrawingStyle(graphics);
    if (!m_tilted) {
        DrawFace(graphics, false);
        return;
    }
    CTilted label(*this);
    label.SetFromShape(*this, false);
    label.SetFace(CTextLabel::Face::Scene3D);
    // The key is built from the label's fields, so this comes after they are filled and before the
    // label is drawn.
    label.MakeKey();
    label.DrawInto(graphics, 1.0f);
}
