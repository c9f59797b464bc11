#pragma once
// The one shape class of every jump kind. Handles, drawings and records come from its type
// (a CJumpType); what a kind keeps per jump is its jump data, which the jump owns. The path
// passes a jump through two jump portals at its centre, one each way.

#include "obstacles/JumpData.h"
#include "shapes/Shape.h"
#include "paths/JumpPortal.h"

#include <memory>

class CJumpType;

class CJump final : public CShape {
public:
    // Both portals attached, half-width 0, depth 60; no jump data until the first SetType.
    // Jumps come from their type's CreateShape, which gives them a type at once.
    CJump();

    // Stores the type and its part colours. A type that is not a CJumpType fails a check
    // and leaves the jump data as it was; else data of the type's kind stays, and data of
    // another kind is replaced by the new kind's defaults.
    void SetType(const CShapeType* type) override;
    EditLevel GetEditLevel() const override { return EditLevel::MoveAndRotate; }
    ShapeCategory GetCategory() const override { return ShapeCategory::Obstacle; }
    int GetHandleCount() const override;
    CPoint GetHandle(int handle) const override;
    // The jump data's name.
    std::wstring GetDetailText() const override;
    void ReadLegacyText(const std::string& fileName, std::istream& line) override;
    // The type's record of the jump data.
    void SerializeExtra(CArchive& archive) override;
    // The course's jump height and long-jump length (16 bits each), the long-jump plank
    // count, the organisation list's index and whether approach zones are shown (8 bits
    // each).
    void AddDrawKey(CArchiveWriter& key) const override;
    // The dialog must be a CJumpDlg (a failed check otherwise, and nothing moves). A jump of
    // type 160 shows the type 330.
    void PropertiesToDialog(CShapeDialog* dialog) const override;
    // Takes the dialog's chosen type, when there is one, then the data panel's values.
    void PropertiesFromDialog(const CShapeDialog* dialog) override;
    void Describe2D(CGraphics* graphics) const override;
    void Describe3D(CGraphics* graphics) const override;
    // Portal depth and half-width from the type; the second portal is attached only while
    // the type gives an exit.
    void RebuildDerived() override;

    // Null, after a failed check, while the jump has no CJumpType.
    const CJumpType* GetJumpType() const;
    // Null before the first SetType.
    CJumpData* GetJumpData() const { return m_jumpData.get(); }
    const CJumpPortal& GetEntryPortal() const { return m_entryPortal; }
    const CJumpPortal& GetExitPortal() const { return m_exitPortal; }

private:
    std::unique_ptr<CJumpData> m_jumpData;
    CJumpPortal m_entryPortal { this, {}, { 0, -10000 } };
    CJumpPortal m_exitPortal { this, {}, { 0, 10000 } };
};
