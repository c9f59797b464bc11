// Every tunnel kind, and each pipe tunnel style straight and bent, on one map and in one 3D
// view, for a look at what a user sees; the map is checked for a drawing where each tunnel
// stands, the 3D view for a drawing of each.

#include "Bitmap.h"
#include "GraphicsSystems.h"
#include "Preferences.h"
#include "QtBitmap.h"
#include "TunnelFixtures.h"
#include "course/Course.h"
#include "dialogs/TunnelDlg.h"
#include "obstacles/BendTunnelBody.h"
#include "obstacles/SectionTunnelBody.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
#include "shapes/Shape.h"
#include "shapes/ShapeType.h"
#include "window/CourseImage.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr CColor kWhite = 0xFFFFFFFF;

// A ring of 9600 x 4800 at 0.1 pixel per unit: the pipe tunnels in the top row, the other
// kinds below.
constexpr float kRingWidth = 9600;
constexpr float kRingHeight = 4800;
constexpr int kPixelsWide = 960;
constexpr int kPixelsHigh = 480;

CTransform Placed(CPoint at, float degrees)
{
    CTransform placement;
    placement.SetTranslation2D(at);
    placement.SetRotationZ(degrees);
    return placement;
}

class TunnelImageTest : public testing::Test {
protected:
    TunnelImageTest()
    {
        m_course.RestoreRingSize(kRingWidth, kRingHeight);
        m_course.SetMargins({});
        SetPrefInt(L"PrefShowTunnelLength", 1);
        AddPipeTunnels();
        AddOtherKinds();
    }

    void Add(std::unique_ptr<CShape> shape, CPoint centre)
    {
        ASSERT_NE(shape, nullptr);
        shape->Rebuild();
        m_centres.push_back(centre);
        m_shapes.push_back(shape.get());
        m_course.InsertIntoShapeSet(shape.release());
    }

    // Straight and bent, in each style: the entries down the left of each tunnel's column.
    void AddPipeTunnels()
    {
        const std::vector<std::pair<CPipeTunnelSpec, bool>> tunnels {
            { { TunnelBodyKind::Bend, 1200, 2 }, false }, { { TunnelBodyKind::Bend, 1800, 3 }, true },
            { { TunnelBodyKind::Arc, 1200, 0 }, false },  { { TunnelBodyKind::Arc, 1800, 180 }, true },
            { { TunnelBodyKind::Section, 1200, 4 }, false }, { { TunnelBodyKind::Section, 1800, 4 }, true },
        };
        for (size_t i = 0; i < tunnels.size(); ++i) {
            const float left = 300 + 1550.0f * static_cast<float>(i);
            auto tunnel = MakePipeTunnel(m_course, tunnels[i].first, Placed({ left, 1500 }, 0));
            ASSERT_NE(tunnel, nullptr);
            if (tunnels[i].second)
                Bend(*tunnel);
            Add(std::move(tunnel), { left + 500, 1200 });
        }
    }

    // A bendable tunnel bent into an S, a section tunnel's points dragged off the line.
    void Bend(CTunnel& tunnel)
    {
        if (tunnel.GetBody().GetKind() == TunnelBodyKind::Bend) {
            auto& body = dynamic_cast<CBendTunnelBody&>(tunnel.GetBody());
            body.BendTo(0, { 500, -350 });
            body.BendTo(1, { 700, -900 });
            body.BendTo(2, { 1100, -1300 });
            body.RebuildWalls();
        } else if (tunnel.GetBody().GetKind() == TunnelBodyKind::Section) {
            const CTransform placement = tunnel.GetPlacement();
            for (const auto& [handle, point] : { std::pair { 2, CPoint { 700, -500 } }, std::pair { 4, CPoint { 800, -1200 } } })
                tunnel.Bend(handle, placement.Apply2D(point));
        }
    }

    void AddOtherKinds()
    {
        const uint32_t kinds[] = { 50, 120, 60, 400 };
        for (size_t i = 0; i < std::size(kinds); ++i) {
            const CPoint centre { 1200 + 2400.0f * static_cast<float>(i), 3500 };
            Add(CreateShapeAt(*FindShapeType(kinds[i]), &m_course, Placed(centre, 20), nullptr), centre);
        }
        // The collapsed tunnel at a length it is used at.
        for (CShape* shape : m_course.GetShapes())
            if (shape->GetType()->GetTypeId(nullptr) == Kind::CollapsedTunnel.typeId) {
                CTunnelDlg dialog(&m_course);
                dialog.SetLength(1500);
                shape->PropertiesFromDialog(&dialog);
                shape->Rebuild();
            }
    }

    void Show(bool in3D)
    {
        CCourseSettings settings = m_course.GetSettings();
        settings.show3D = in3D;
        settings.hideGrass = false;
        m_course.SetSettings(settings);
    }

    CBitmap Render()
    {
        CBitmap bitmap({ 1280, 800 });
        EXPECT_TRUE(RenderCourseImage(m_course, bitmap, false, {}, {}));
        return bitmap;
    }

    CCourse m_course;
    std::vector<CPoint> m_centres;
    // The tunnels in the course, in the order they were added.
    std::vector<CShape*> m_shapes;
};

// Something is drawn round each tunnel's place.
TEST_F(TunnelImageTest, EveryKindAndStyleShowsOnTheMap)
{
    ASSERT_TRUE(HasAcceleratedSystem());
    Show(false);
    CBitmap bitmap({ kPixelsWide + 2, kPixelsHigh + 2 });
    ASSERT_TRUE(RenderCourseImage(m_course, bitmap, false, {}, {}));
    EXPECT_TRUE(ToPlatformImage(bitmap, false).save(TREVALLE_TEST_OUTPUT "/tunnels-map.png"));
    for (const CPoint& centre : m_centres) {
        int drawn = 0;
        const int cx = static_cast<int>(centre.x / 10);
        const int cy = static_cast<int>(centre.y / 10);
        for (int y = cy - 40; y <= cy + 40; y += 2)
            for (int x = cx - 60; x <= cx + 60; x += 2)
                drawn += bitmap.GetPixel(x, y) != kWhite ? 1 : 0;
        EXPECT_GT(drawn, 40) << centre.x << ", " << centre.y;
    }
}

// Each tunnel shows: the picture changes where it is taken away.
TEST_F(TunnelImageTest, EveryKindAndStyleShowsIn3D)
{
    ASSERT_TRUE(HasAcceleratedSystem());
    Show(true);
    const CBitmap bitmap = Render();
    EXPECT_TRUE(ToPlatformImage(bitmap, false).save(TREVALLE_TEST_OUTPUT "/tunnels-3d.png"));
    for (size_t i = 0; i < m_shapes.size(); ++i) {
        m_course.RemoveFromShapeSet(m_shapes[i]);
        const CBitmap without = Render();
        m_course.InsertIntoShapeSet(m_shapes[i]);
        int changed = 0;
        for (size_t p = 0; p < bitmap.GetPixels().size(); ++p)
            changed += bitmap.GetPixels()[p] != without.GetPixels()[p] ? 1 : 0;
        EXPECT_GT(changed, 20) << m_centres[i].x << ", " << m_centres[i].y;
    }
}

}
