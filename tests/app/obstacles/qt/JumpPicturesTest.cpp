// Every jump kind on one map and in one 3D view, each with its name below it, for a look at
// what a user sees; the pictures go to the test output folder. The map is checked for a
// symbol in each kind's cell; the 3D view only writes a picture to look at: the models' parts
// are checked where they are recorded (obstacles/JumpPartsTest.cpp).

#include "Bitmap.h"
#include "GraphicsSystems.h"
#include "QtBitmap.h"
#include "course/Course.h"
#include "dialogs/ShapePropertiesDlg.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
#include "rules/SpecList.h"
#include "paths/TextLabel.h"
#include "shapes/Shape.h"
#include "shapes/ShapeKindTable.h"
#include "shapes/ShapeType.h"
#include "window/CourseImage.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A caption: the kind's name in a text label, upright on the map and facing the eye in 3D.
class CCaption final : public CShape {
public:
    explicit CCaption(std::wstring text) : m_text(std::move(text)) {}

    EditLevel GetEditLevel() const override { return EditLevel::MoveOnly; }
    ShapeCategory GetCategory() const override { return ShapeCategory::Text; }
    int GetHandleCount() const override { return 0; }
    CPoint GetHandle(int) const override { return {}; }
    void Describe2D(CGraphics* graphics) const override
    {
        CTextLabel label(false);
        label.SetFace(GetFaceMode() == FaceMode::Map ? CTextLabel::Face::Map : CTextLabel::Face::Scene3D);
        label.SetText(m_text);
        label.SetFromShape(*this, false);
        label.SetFontSize(160);
        label.DrawInto(graphics, 1);
    }

private:
    std::wstring m_text;
};

class CCaptionType final : public CShapeType {
public:
    CCaptionType() : CShapeType(978, kUnsetNameId, kUnsetNameId) {}
    std::unique_ptr<CShape> CreateShape() const override { return nullptr; }
};

const CCaptionType& CaptionType()
{
    static const CCaptionType type;
    return type;
}

constexpr CColor kWhite = 0xFFFFFFFF;
constexpr int kColumns = 5;
constexpr float kCellWidth = 2400;
constexpr float kCellHeight = 1500;

struct CKind {
    const CShapeType* type;
    // The name the kind is placed under: its winged one where it has one.
    CStringTable::Id nameId;
};

// The jump kinds whose shapes are built, in the order of the kind table.
std::vector<CKind> JumpKinds()
{
    std::vector<CKind> kinds;
    CCourse probe;
    for (const CShapeKindRow& row : GetShapeKindRows()) {
        if (!row.jump && row.typeId != Kind::PlatformJump.typeId)
            continue;
        const CShapeType* type = FindShapeType(row.typeId);
        if (!type || !type->CreateShape())
            continue;
        CStringTable::Id nameId = row.displayNameId;
        if (row.barJump && row.furtherNameIds.size() == 2)
            nameId = row.furtherNameIds[1];
        kinds.push_back({ type, nameId });
    }
    return kinds;
}

TEST(JumpPicturesTest, EveryJumpKindOnTheMapAndIn3D)
{
    ASSERT_TRUE(HasAcceleratedSystem());
    const std::vector<CKind> kinds = JumpKinds();
    const int rows = (static_cast<int>(kinds.size()) + kColumns - 1) / kColumns;
    CCourse course;
    course.RestoreSpecList(0);
    course.RestoreRingSize(kColumns * kCellWidth, static_cast<float>(rows) * kCellHeight);
    course.SetMargins({});
    course.SetJumpSettings(240, 600, 5);
    for (size_t i = 0; i < kinds.size(); ++i) {
        const float x = (static_cast<float>(i % kColumns) + 0.5f) * kCellWidth;
        const float y = (static_cast<float>(i / kColumns) + 0.4f) * kCellHeight;
        CTransform placement;
        placement.SetTranslation2D({ x, y });
        // A kind found under no name (the three-bar jump) is placed without a template.
        const bool named = FindShapeTypeByNameId(kinds[i].nameId) == kinds[i].type;
        const auto dialog = named ? kinds[i].type->CreatePropertiesDialog(&course, kinds[i].nameId) : nullptr;
        std::unique_ptr<CShape> shape = CreateShapeAt(*kinds[i].type, &course, placement, dialog.get());
        ASSERT_TRUE(shape) << kinds[i].type->GetTypeId(nullptr);
        shape->Rebuild();
        course.InsertIntoShapeSet(shape.release());

        auto* caption = new CCaption(GetObstacleName(course.GetSpecList(), kinds[i].nameId));
        placement.SetTranslation2D({ x, y + 620 });
        caption->Init(&course, &CaptionType(), placement, DisplayState::Normal);
        course.InsertIntoShapeSet(caption);
        caption->Rebuild();
    }
    const int width = 1500;
    const int height = static_cast<int>(static_cast<float>(width) * course.GetHeight() / course.GetWidth());
    for (const bool in3D : { false, true }) {
        CCourseSettings settings = course.GetSettings();
        settings.show3D = in3D;
        settings.hideGrass = false;
        course.SetSettings(settings);
        CBitmap bitmap({ static_cast<float>(width), static_cast<float>(height) });
        ASSERT_TRUE(RenderCourseImage(course, bitmap, false, {}, {}));
        EXPECT_TRUE(ToPlatformImage(bitmap, false)
                        .save(QString(TREVALLE_TEST_OUTPUT "/") + (in3D ? "jumps-3d.png" : "jumps-map.png")));
        if (in3D)
            continue;
        // Something is drawn in each kind's cell of the map.
        const float scale = static_cast<float>(width) / course.GetWidth();
        for (size_t i = 0; i < kinds.size(); ++i) {
            const int x0 = static_cast<int>(static_cast<float>(i % kColumns) * kCellWidth * scale);
            const int y0 = static_cast<int>(static_cast<float>(i / kColumns) * kCellHeight * scale);
            int drawn = 0;
            for (int y = y0 + 4; y < y0 + static_cast<int>(kCellHeight * scale) - 4; y += 2)
                for (int x = x0 + 4; x < x0 + static_cast<int>(kCellWidth * scale) - 4; x += 2)
                    drawn += bitmap.GetPixel(x, y) != kWhite ? 1 : 0;
            EXPECT_GT(drawn, 40) << kinds[i].type->GetTypeId(nullptr);
        }
    }
}

}
