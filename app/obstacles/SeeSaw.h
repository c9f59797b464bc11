#pragma once
// The seesaw (type 250): one plank of length L on a fulcrum. Tilted, it is crossed from -x
// to +x only, and shows an arrow that way; level (from old texts) or lying flat on the
// ground, it is crossed either way. Its ends lie 0.4714 L from the centre on the map, L/2
// when flat.

#include "shapes/Shape.h"
#include "paths/LinePortal.h"
#include "paths/ReversePortal.h"

#include <cstdint>

class CSeeSaw final : public CShape {
public:
    // The numbers are the stored ones.
    enum class Mode : int32_t {
        // The plank level at the pivot's height.
        Level = 0,
        // The plank on its fulcrum, its -x end down: one way.
        Tilted = 1,
        // The plank on the ground, no fulcrum.
        Flat = 2,
    };

    // The plank lengths the dialog allows, to which a file's are held.
    static constexpr float kShortestPlank = 720;
    static constexpr float kLongestPlank = 1920;

    EditLevel GetEditLevel() const override { return EditLevel::MoveAndRotate; }
    ShapeCategory GetCategory() const override { return ShapeCategory::Contact; }
    int GetHandleCount() const override { return 2; }
    // (-0.4714 L, 0) and (0.4714 L, 0).
    CPoint GetHandle(int handle) const override;
    // Mirrored, the seesaw is also turned round, so that it is crossed the mirrored way.
    float GetRotationOffset() const override { return 180; }
    // A word and a number v: L = 10 v (v = 144 when below 1 or missing), held to the
    // dialog's lengths; tilted when the word is "T", else level.
    void ReadLegacyText(const std::string& fileName, std::istream& line) override;
    // L (16 bits), then the mode (8 bits). A length is held to the dialog's, a mode outside 0
    // to 2 reads as tilted.
    void SerializeExtra(CArchive& archive) override;
    // The approach zone's preference and sizes.
    void AddDrawKey(CArchiveWriter& key) const override;
    void PropertiesToDialog(CShapeDialog* dialog) const override;
    void PropertiesFromDialog(const CShapeDialog* dialog) override;
    void Describe2D(CGraphics* graphics) const override;
    void Describe3D(CGraphics* graphics) const override;
    // The gates at the ends: tilted, only the way from -x to +x.
    void RebuildDerived() override;

    float GetPlankLength() const { return m_plankLength; }
    Mode GetMode() const { return m_mode; }
    // From 1 unit to the longest plank.
    void SetPlankLength(float plankLength);
    void SetMode(Mode mode) { m_mode = mode; }
    // The plank's tilt in 3D, in radians (0 unless tilted).
    float GetTilt() const;

private:
    // A length from a file, held to the dialog's.
    void SetPlankLengthAsRead(float plankLength);

    // The dialog's standard plank, one a file holds as it is.
    float m_plankLength { 1440 };
    Mode m_mode { Mode::Tilted };
    CLinePortal m_minusX { this, {}, { -10000, 0 }, 0 };
    CLinePortal m_plusX { this, {}, { 10000, 0 }, 0 };
    CReversePortal m_minusXReverse { m_minusX };
    CReversePortal m_plusXReverse { m_plusX };
};
