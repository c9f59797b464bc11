#pragma once
// A shape kind for the shape-base tests: category, edit level and handles set by the test,
// a filled rectangle of its size as the map symbol, its size as the kind's data, and a
// record of the base's calls into it.

#include "Archive.h"
#include "ArchiveWriter.h"
#include "Graphics.h"
#include "shapes/CourseListener.h"
#include "shapes/Shape.h"
#include "shapes/ShapeType.h"
#include "shapes/Portal.h"

#include <istream>
#include <memory>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

class CTestShape final : public CShape {
public:
    ShapeCategory m_category { ShapeCategory::Obstacle };
    EditLevel m_editLevel { EditLevel::MoveAndRotate };
    std::vector<CPoint> m_handles;
    std::vector<int> m_handleKinds;
    CSize m_size { 100, 40 };
    // When set, the 3D face draws a rectangle of this size in place of the map's.
    std::optional<CSize> m_modelSize;
    bool m_visible { true };
    float m_rotationOffset { 0 };
    // The outside state the drawing depends on.
    std::string m_outsideState;

    bool m_resetToDefaults { false };
    bool m_propertiesFromDialog { false };
    std::string m_legacyFileName;
    std::string m_legacyRest;
    // The colour roles each face saw while it drew.
    struct CRoles {
        int32_t foreground { -1 };
        int32_t fill { -1 };
        int32_t text { -1 };
        int32_t background { -1 };
    };
    mutable CRoles m_roles2D;
    mutable CRoles m_roles3D;

    bool IsVisible() const override { return m_visible; }
    EditLevel GetEditLevel() const override { return m_editLevel; }
    ShapeCategory GetCategory() const override { return m_category; }
    int GetHandleCount() const override { return static_cast<int>(m_handles.size()); }
    CPoint GetHandle(int handle) const override { return m_handles.at(static_cast<size_t>(handle)); }
    int GetHandleKind(int handle) const override
    {
        return m_handleKinds.empty() ? CShape::GetHandleKind(handle) : m_handleKinds.at(static_cast<size_t>(handle));
    }
    float GetRotationOffset() const override { return m_rotationOffset; }

    void ResetToDefaults() override
    {
        m_resetToDefaults = true;
        m_size = { 300, 300 };
    }
    void ReadLegacyText(const std::string& fileName, std::istream& line) override
    {
        m_legacyFileName = fileName;
        std::getline(line, m_legacyRest);
    }
    void SerializeExtra(CArchive& archive) override
    {
        archive.SerializeFloat16(m_size.width);
        archive.SerializeFloat16(m_size.height);
    }
    void AddDrawKey(CArchiveWriter& key) const override
    {
        std::string state = m_outsideState;
        // The model is told apart from the map's drawing by its size.
        if (m_modelSize)
            state += " model " + std::to_string(m_modelSize->width) + "x" + std::to_string(m_modelSize->height);
        if (!state.empty())
            key.Serialize(state);
    }
    void PropertiesFromDialog(const CShapeDialog* /*dialog*/) override { m_propertiesFromDialog = true; }

    void Describe2D(CGraphics* graphics) const override
    {
        (GetFaceMode() == FaceMode::Map ? m_roles2D : m_roles3D) = { GetForegroundColourIndex(), GetFillColourIndex(),
                                                                   GetTextColourIndex(), GetBackgroundColourIndex() };
        graphics->BeginPath(false, true, 1);
        graphics->AddRect({ -m_size.width / 2, -m_size.height / 2, m_size.width / 2, m_size.height / 2 });
        graphics->EndPath();
    }
    void Describe3D(CGraphics* graphics) const override
    {
        if (!m_modelSize) {
            Describe2D(graphics);
            return;
        }
        graphics->BeginPath(false, true, 1);
        graphics->AddRect({ -m_modelSize->width / 2, -m_modelSize->height / 2, m_modelSize->width / 2,
                            m_modelSize->height / 2 });
        graphics->EndPath();
    }

    using CShape::GetStickyX;
};

// A type for test shapes, registered under a type id (and a name id) no real kind uses.
// Like every type it must live until the process exits.
class CTestShapeType final : public CShapeType {
public:
    explicit CTestShapeType(uint32_t typeId, CStringTable::Id nameId = kUnsetNameId, std::vector<int32_t> parts = {})
        : CShapeType(typeId, kUnsetNameId, kUnsetNameId)
    {
        if (nameId != kUnsetNameId)
            RegisterNameId(nameId);
        for (int32_t part : parts)
            AddPart(part);
    }
    ~CTestShapeType() = default;

    std::unique_ptr<CShape> CreateShape() const override { return std::make_unique<CTestShape>(); }

    using CShapeType::AddPart;
    using CShapeType::RegisterFileName;
    using CShapeType::RegisterNameId;
};

class CTestPortal final : public CPortal {
public:
    CTestPortal(CShape* owner, uint32_t kindBits, CPoint position, CPoint direction) : CPortal(owner), m_kindBits(kindBits)
    {
        SetPosition(position);
        SetDirection(direction);
    }
    uint32_t GetKindBits() const override { return m_kindBits; }
    int GetParamCount() const override { return 0; }
    void PlaceCrossing(const CPortalParams&, CPortalCrossing&, float) const override {}

private:
    uint32_t m_kindBits;
};

// Every notification a course passed on, in order.
class CRecordingListener final : public CCourseListener {
public:
    struct CCall {
        char view;  // '2', '3', 'S' settings or 'T' state
        uint32_t flags;
        bool operator==(const CCall&) const = default;
    };
    std::vector<CCall> m_calls;

    void Invalidate2D(uint32_t flags) override { m_calls.push_back({ '2', flags }); }
    void Invalidate3D(uint32_t flags) override { m_calls.push_back({ '3', flags }); }
    void SettingsChanged() override { m_calls.push_back({ 'S', 0 }); }
    void StateChanged() override { m_calls.push_back({ 'T', 0 }); }
};

inline std::ostream& operator<<(std::ostream& out, const CRecordingListener::CCall& call)
{
    return out << call.view << ':' << call.flags;
}
