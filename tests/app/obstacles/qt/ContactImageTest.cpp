// The contact obstacles, the pause box and the weave poles on one map and in one 3D view, and
// a course of every obstacle kind the program builds, for a look at what a user sees; each
// picture of the whole course is checked for a drawing of each obstacle.

#include "Bitmap.h"
#include "GraphicsSystems.h"
#include "Preferences.h"
#include "QtBitmap.h"
#include "course/Course.h"
#include "dialogs/ShapePropertiesDlg.h"
#include "dialogs/WeavePolesDlg.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
#include "shapes/Shape.h"
#include "shapes/ShapeKindTable.h"
#include "shapes/ShapeType.h"
#include "window/CourseImage.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr CColor kWhite = 0xFFFFFFFF;

CTransform Placed(CPoint at, float degrees)
{
    CTransform placement;
    placement.SetTranslation2D(at);
    placement.SetRotationZ(degrees);
    return placement;
}

class ObstacleImageTest : public testing::Test {
protected:
    // A shape of the kind as a click places it: with its dialog's defaults.
    CShape* Add(uint32_t typeId, CPoint at, float degrees)
    {
        const CShapeType& type = *FindShapeType(typeId);
        // The palette offers a kind by a name it is found under; one found under none (the
        // three-bar jump) is placed without a template.
        const CStringTable::Id nameId = FindShapeTypeByNameId(type.GetDisplayNameId()) == &type
            ? type.GetDisplayNameId()
            : CShapeType::kUnsetNameId;
        const std::unique_ptr<CShapeDialog> dialog = nameId == CShapeType::kUnsetNameId
            ? nullptr
            : type.CreatePropertiesDialog(&m_course, nameId);
        std::unique_ptr<CShape> shape = CreateShapeAt(type, &m_course, Placed(at, degrees), dialog.get());
        EXPECT_NE(shape, nullptr) << typeId;
        if (!shape)
            return nullptr;
        shape->Rebuild();
        m_centres.push_back(at);
        m_shapes.push_back(shape.get());
        m_course.InsertIntoShapeSet(shape.get());
        return shape.release();
    }

    void Show(bool in3D)
    {
        CCourseSettings settings = m_course.GetSettings();
        settings.show3D = in3D;
        settings.hideGrass = false;
        m_course.SetSettings(settings);
    }

    // Renders the map at `scale` pixels per unit, saves it, and finds a drawing within 25
    // pixels of each obstacle's centre (a crossover's table is blank inside).
    void ExpectEachOnTheMap(const char* fileName, float scale)
    {
        Show(false);
        const CSize ring { m_course.GetWidth(), m_course.GetHeight() };
        CBitmap bitmap({ ring.width * scale + 2, ring.height * scale + 2 });
        ASSERT_TRUE(RenderCourseImage(m_course, bitmap, false, {}, {}));
        EXPECT_TRUE(ToPlatformImage(bitmap, false).save(QString(TREVALLE_TEST_OUTPUT "/") + fileName));
        for (const CPoint& centre : m_centres) {
            int drawn = 0;
            const int cx = static_cast<int>(centre.x * scale);
            const int cy = static_cast<int>(centre.y * scale);
            for (int y = cy - 25; y <= cy + 25; ++y)
                for (int x = cx - 25; x <= cx + 25; ++x)
                    drawn += bitmap.GetPixel(x, y) != kWhite ? 1 : 0;
            EXPECT_GT(drawn, 10) << centre.x << ", " << centre.y;
        }
    }

    // Renders the 3D view and saves it. In a view of the whole course each obstacle shows:
    // the picture changes where it is taken away. A nearer view is only written to look at.
    void ExpectA3DView(const char* fileName, bool wholeCourse)
    {
        Show(true);
        const CBitmap bitmap = Render3D();
        EXPECT_TRUE(ToPlatformImage(bitmap, false).save(QString(TREVALLE_TEST_OUTPUT "/") + fileName));
        if (!wholeCourse)
            return;
        for (size_t i = 0; i < m_shapes.size(); ++i) {
            m_course.RemoveFromShapeSet(m_shapes[i]);
            const CBitmap without = Render3D();
            m_course.InsertIntoShapeSet(m_shapes[i]);
            int changed = 0;
            for (size_t p = 0; p < bitmap.GetPixels().size(); ++p)
                changed += bitmap.GetPixels()[p] != without.GetPixels()[p] ? 1 : 0;
            EXPECT_GT(changed, 20) << m_centres[i].x << ", " << m_centres[i].y;
        }
    }

    CBitmap Render3D()
    {
        CBitmap bitmap({ 1280, 800 });
        EXPECT_TRUE(RenderCourseImage(m_course, bitmap, false, {}, {}));
        return bitmap;
    }

    CCourse m_course;
    std::vector<CPoint> m_centres;
    // The obstacles in the course, in the order they were added.
    std::vector<CShape*> m_shapes;
};

class ContactImageTest : public ObstacleImageTest {
protected:
    ContactImageTest()
    {
        m_course.RestoreRingSize(12000, 7200);
        m_course.SetMargins({});
        Add(Kind::DogWalk.typeId, { 2700, 1300 }, 0);
        Add(Kind::AFrame.typeId, { 6300, 1300 }, 0);
        Add(Kind::SwayBridge.typeId, { 9600, 1300 }, 0);
        Add(Kind::Crossover.typeId, { 1700, 4300 }, 0);
        Add(Kind::SeeSaw.typeId, { 4700, 3600 }, 0);
        Add(Kind::SwingPlank.typeId, { 7000, 3600 }, 90);
        Add(Kind::PauseBox.typeId, { 9000, 3600 }, 0);
        Add(Kind::WeavePoles.typeId, { 6000, 6200 }, 0);
        // A second row of poles with a channel and guide wires.
        CShape* channel = Add(Kind::WeavePoles.typeId, { 10000, 6000 }, 30);
        CWeavePolesDlg dialog(&m_course);
        dialog.SetPoleCount(9);
        dialog.SetChannel(120);
        dialog.SetExtraMarks(true);
        if (channel) {
            channel->ApplyPropertiesDialog(&dialog);
            channel->Rebuild();
        }
    }
};

TEST_F(ContactImageTest, EveryKindShowsOnTheMap)
{
    ASSERT_TRUE(HasAcceleratedSystem());
    ExpectEachOnTheMap("contacts-map.png", 0.1f);
}

TEST_F(ContactImageTest, EveryKindShowsIn3D)
{
    ASSERT_TRUE(HasAcceleratedSystem());
    ExpectA3DView("contacts-3d.png", true);
    // Nearer, from the south, looking along the rows.
    CCourseSettings settings = m_course.GetSettings();
    settings.camera3D = true;
    m_course.SetSettings(settings);
    m_course.GetCamera3D().SetPosition({ 6000, -10500, 2200 });
    m_course.GetCamera3D().SetHeading(0);
    m_course.GetCamera3D().SetPitch(65);
    ExpectA3DView("contacts-3d-near.png", false);
}

// Every obstacle kind the registry builds, a kind to a cell, contact obstacles turned along
// their rows.
class EveryObstacleImageTest : public ObstacleImageTest {
protected:
    EveryObstacleImageTest()
    {
        std::vector<const CShapeType*> kinds;
        for (const CShapeKindRow& row : GetShapeKindRows()) {
            const CShapeType* type = FindShapeType(row.typeId);
            const std::unique_ptr<CShape> shape = type ? type->CreateShape() : nullptr;
            if (shape && (shape->GetCategory() == ShapeCategory::Obstacle || shape->GetCategory() == ShapeCategory::Contact))
                kinds.push_back(type);
        }
        constexpr int kColumns = 5;
        constexpr float kCellWidth = 4800;
        constexpr float kCellHeight = 3000;
        const int rows = (static_cast<int>(kinds.size()) + kColumns - 1) / kColumns;
        m_course.RestoreRingSize(kColumns * kCellWidth, std::max(1, rows) * kCellHeight);
        m_course.SetMargins({});
        for (size_t i = 0; i < kinds.size(); ++i) {
            const CPoint at { (static_cast<float>(i % kColumns) + 0.5f) * kCellWidth,
                              (static_cast<float>(i / kColumns) + 0.5f) * kCellHeight };
            Add(kinds[i]->GetTypeId(nullptr), at, 0);
        }
    }
};

TEST_F(EveryObstacleImageTest, EveryKindShowsOnTheMap)
{
    ASSERT_TRUE(HasAcceleratedSystem());
    ExpectEachOnTheMap("every-obstacle-map.png", 0.05f);
}

TEST_F(EveryObstacleImageTest, EveryKindShowsIn3D)
{
    ASSERT_TRUE(HasAcceleratedSystem());
    ExpectA3DView("every-obstacle-3d.png", true);
}

}
