#pragma once
// The text shape (type 310): a box of formatted text placed on the course map (a title, a
// note, a header or footer block in a margin of the ring). It is drawn flat on the map and,
// in 3D, lying on the ground or standing as a label. It can belong to the hidable texts,
// snaps to the edges of other texts and of the ring, and can be pinned to a margin, where a
// drag slides it along the margin.
//
// Record: the serialised text, i16 wrap width, bool show box, bool hidable; version 4 then
// bool tilted (version 3: tilted when the text has fewer than 16 characters). Old text: a
// number (show box when not 0), the quoted lines up to "|", then the letters "C" (centred),
// "L" (left), "H" (in the top margin) or "F" (in the bottom margin).

#include "FmtTextEditor.h"
#include "Graphics.h"
#include "paths/TextLabel.h"
#include "shapes/Shape.h"
#include "shapes/ShapeCourse.h"
#include "rules/ShapeKinds.h"

#include <cstdint>
#include <string>
#include <utility>

class CTextShape final : public CShape {
public:
    // The standing 3D label: the shape's 3D picture, keyed by its record.
    class CTilted final : public CTextLabel {
    public:
        explicit CTilted(const CTextShape& shape);
        void Draw(CGraphics* graphics) const override;

    protected:
        void AppendKey(CArchiveWriter& key) const override;

    private:
        const CTextShape& m_shape;
    };

    // The filled, optionally outlined rectangle behind the text.
    class CBackground final : public CSubshape {
    public:
        CBackground(CSize size, int32_t fillIndex, BrushType brush, bool outline, int32_t outlineIndex);
        void Draw(CGraphics* graphics) const override;

    private:
        CSize m_size;
        int32_t m_fillIndex;
        BrushType m_brush;
        bool m_outline;
        int32_t m_outlineIndex;
    };

    static constexpr uint32_t kTypeId = Kind::Text.typeId;
    // The ring sides of the margins a text can be pinned to.
    enum RingSide : int32_t { kFree = 0, kTop = 1, kBottom = 2, kLeft = 3, kRight = 4 };
    // The least wrap width a text is laid out in.
    static constexpr int32_t kMinWrapWidth = 600;

    CTextShape();

    // The default state of a text block for the course: tabs, shrink to fit, size 240 (280 in
    // house mode), and the wrap width of whole steps of 10 feet or metres within the ring.
    static void InitLayout(CFmtTextEditor& block, const CShapeCourse& course);
    // In house mode only: the whole text in size 280, serialised into `out` when given.
    static void ApplyHouseFont(CFmtTextEditor& block, std::string* out);
    // The laid-out text with a margin of 140 each side, 100 above and 92 below, in even units.
    static CSize GetFrameSize(const CFmtTextEditor& block);

    EditLevel GetEditLevel() const override { return EditLevel::MoveOnly; }
    ShapeCategory GetCategory() const override { return ShapeCategory::Text; }
    bool IsAnnotation() const override { return m_hidable; }
    int GetHandleCount() const override { return 4; }
    // The frame's corners.
    CPoint GetHandle(int handle) const override;
    void AddSnapTargets(CStickyValue& x, CStickyValue& y, const CShape& other) const override;
    void MoveTo(CPoint point) override;
    void DragTo(CPoint point) override;
    void BeginDrag() override;
    // An empty text laid out for the course.
    void ResetToDefaults() override;
    void ReadLegacyText(const std::string& fileName, std::istream& line) override;
    void SerializeExtra(CArchive& archive) override;
    // Whether the text stands bare outside the ring, and whether it is hidden.
    void AddDrawKey(CArchiveWriter& key) const override;
    bool DrawsViewFacingLabels() const override { return m_tilted; }
    bool IsVisible() const override;
    bool AfterSelectionMoved() override;
    void PropertiesToDialog(CShapeDialog* dialog) const override;
    void PropertiesFromDialog(const CShapeDialog* dialog) override;
    void Describe2D(CGraphics* graphics) const override;
    void Describe3D(CGraphics* graphics) const override;

    // A plain text, centred, without box; CR, LF and CR LF end a line.
    void SetText(const std::wstring& text);
    std::wstring GetPlainText() const;
    const std::string& GetSerializedText() const { return m_serialized; }
    // Replaces the text with the serialised form, as read or taken from the dialog.
    void LoadSerializedText(const std::string& text);
    const CFmtTextEditor& GetBlock() const { return m_block; }
    CSize GetFrame() const { return m_frame; }
    bool GetShowBox() const { return m_showBox; }
    void SetShowBox(bool show) { m_showBox = show; }
    bool IsHidable() const { return m_hidable; }
    void SetHidable(bool hidable) { m_hidable = hidable; }
    bool IsTilted() const { return m_tilted; }
    void SetTilted(bool tilted) { m_tilted = tilted; }
    int32_t GetRingSide() const { return m_ringSide; }
    void SetRingSide(int32_t side) { m_ringSide = side; }

    // Moves the text into the margin of that side, keeping the other coordinate.
    void PlaceInMargin(int32_t side);
    bool IsInSideMargin(CPoint point) const;
    // Without box, with its middle outside the ring.
    bool IsBareOutsideRing() const;

    // The margins that old-text lines marked "H" and "F" ask for, set once all lines are
    // read (setting a margin deletes shapes outside the drawing area), each held so that the
    // ring with its margins stays within the course's extent.
    static void ApplyLegacyMargins(CShapeCourse& course);
    // For a paste: the course's margins with the top and bottom raised to what those lines ask
    // for, where that is more and the extent has room. The paste sets them, deleting no shape.
    static CMargins RaisedLegacyMargins(CShapeCourse& course);

private:
    // What those lines ask for, -1 for a side none asks for; the texts forget it.
    static std::pair<float, float> TakeLegacyMargins(CShapeCourse& course);
    void UpdateFrame();
    void DrawFace(CGraphics* graphics, bool map) const;
    void WriteRecord(CArchive& archive) const;

    mutable CFmtTextEditor m_block { 999, 999 };
    std::string m_serialized;
    CSize m_frame;
    bool m_showBox { false };
    bool m_hidable { false };
    int32_t m_dialogSlot { -1 };
    int32_t m_ringSide { kFree };
    CPoint m_dragOffset;
    bool m_tilted { false };
    // The margin an old-text line asked for: its side (kTop or kBottom) and size.
    int32_t m_legacyMarginSide { kFree };
    float m_legacyMargin { 0 };
};
