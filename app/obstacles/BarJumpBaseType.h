#pragma once
// The shape type of the jumps of one to three bars (type ids 260, 200, 20, 150, 330 and 160):
// a bar-jump type that knows its number of bars, its wingless and winged names, whether it is
// a one-way spread, the older kind an old text file may mean by it, and how far such a file's
// placement is off. It draws the map symbol of its bars; each kind draws its own model.

#include "obstacles/BandedPart.h"
#include "obstacles/BarJumpType.h"

#include <initializer_list>
#include <string>

class CHeightMarksPart;

class CBarJumpBaseType : public CBarJumpType {
public:
    struct CLayout {
        int32_t barCount { 1 };
        // The one-bar kind: no lower bar in 3D, and the digit "1" on the map.
        bool oneBar { false };
        // A spread: its bars lie behind the origin and it has no exit portal.
        bool oneWay { false };
        // The kind an old text file means when the word after the wingless name is not "T";
        // 0 for none.
        uint32_t legacyTypeId { 0 };
        // How far an old text file's placement is moved, for the wingless and winged names.
        float winglessShift { 0 };
        float wingedShift { 0 };
    };

    // The wingless name gives a wingless jump and the winged name a winged one (any other
    // name fails a check and is read as winged); a kind of several bars first reads the word
    // "T", whose absence makes the jump its older kind. Then the post width and, winged, the
    // wing width in whole inches: 540 and 300 when the line holds none. Last the placement
    // moves by the kind's shift along -y.
    void ReadLegacyText(CJump& jump, const std::string& fileName, std::istream& line) const override;
    // The wings, the bars and, for the one-bar kind, its "1" upright on the screen.
    void Describe2D(CGraphics* graphics, const CJump& jump) const override;
    // A jump with wing data draws its kind's model from the bars' shared parts.
    void Describe3D(CGraphics* graphics, const CJump& jump) const final;
    // 60 deep per bar.
    int GetPortalDepthUnits(const CJump& /*jump*/) const override { return m_layout.barCount; }
    bool HasExitPortal(const CJump& /*jump*/) const override { return !m_layout.oneWay; }
    // The organisation's width for the kind's number of bars.
    float GetDefaultPostWidth(const CSpecList& list) const override;
    // Wingless for the wingless name id, winged for the winged one; any other id fails a
    // check and is winged.
    WingMode GetWingMode(CStringTable::Id nameId) const override;
    float GetHandleMargin() const override { return 7; }

    const CLayout& GetLayout() const { return m_layout; }
    // UiText::Trevalle for none.
    CStringTable::Id GetWinglessNameId() const;
    CStringTable::Id GetWingedNameId() const;

protected:
    // What every bar jump's model is built from.
    struct CModel3D {
        const CWingData& wings;
        // The course's jump height.
        float height;
        // The uprights' colour.
        int32_t colour;
        // A bar across the posts in the jump's band colours.
        CBandedPart bar;
    };

    // The kind's layout comes from the table of the bar jumps by its type id.
    explicit CBarJumpBaseType(const CShapeKindRow& row);
    ~CBarJumpBaseType() = default;

    // The kind's own model: its uprights and where its bars lie.
    virtual void DescribeModel3D(CGraphics* graphics, const CJump& jump, const CModel3D& model) const = 0;

    // The model's side frames of a jump of several bars: one at each end of the bars joining
    // the uprights listed for it (the right one turned to face the left), and the plain wings
    // outside them when the jump has wings.
    static void DrawSideFrames(CGraphics* graphics, const CJump& jump, const CWingData& wings,
                               std::initializer_list<const CHeightMarksPart*> left,
                               std::initializer_list<const CHeightMarksPart*> right);

private:
    class CMainShape2D;
    class COneBar;

    // Empty for none.
    std::string GetWinglessName() const;
    std::string GetWingedName() const;

    CLayout m_layout;
};
