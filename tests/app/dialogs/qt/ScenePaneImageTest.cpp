// Preview panes rendered as their renderers draw them: the active one framed in blue two
// pixels wide just inside its border, the others in the window's background colour.

#include "Bitmap.h"
#include "GraphicsSystems.h"
#include "QtBitmap.h"
#include "Window.h"
#include "dialogs/DialogPreviewPane.h"
#include "dialogs/PoseEditPane.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr int kSide = 80;

bool Near(CColor a, CColor b)
{
    for (int shift = 0; shift < 32; shift += 8) {
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 8)
            return false;
    }
    return true;
}

// Standing 660 units from the origin, at a dog's eye height, looking along the ground.
CTransform SideView()
{
    CTransform view;
    view.SetRotationX(84);
    view.SetTranslation(0, -660, 240);
    return view;
}

CBitmap Render(CDialogPreviewPane& pane, const char* name)
{
    CBitmap bitmap({ kSide, kSide });
    EXPECT_TRUE(RenderOffscreen(&pane, bitmap, false));
    EXPECT_TRUE(ToPlatformImage(bitmap, false).save(QString(TREVALLE_TEST_OUTPUT "/") + name));
    return bitmap;
}

TEST(ScenePaneImageTest, OnlyTheActivePreviewIsFramedInBlue)
{
    ASSERT_TRUE(HasAcceleratedSystem());
    CPoseEditPane poseEditPane(320, 320);
    CDialogPreviewPane active(poseEditPane, kSide, kSide);
    CDialogPreviewPane other(poseEditPane, kSide, kSide);
    active.SetViewTransform(SideView());
    other.SetViewTransform(SideView());
    poseEditPane.SetActivePane(&active);

    struct Expected {
        CDialogPreviewPane* pane;
        const char* name;
        CColor frame;
    };
    for (const Expected& e : { Expected { &active, "preview-pane-active.png", CDialogPreviewPane::kActiveFrameColour },
                               Expected { &other, "preview-pane-other.png", GetWindowBackgroundColor() } }) {
        SCOPED_TRACE(e.name);
        const CBitmap bitmap = Render(*e.pane, e.name);
        // Both pixels of the frame on each side, half way along it.
        for (const int in : { 0, 1 }) {
            const int out = kSide - 1 - in;
            for (const auto& [x, y] : { std::pair { in, kSide / 2 }, std::pair { out, kSide / 2 },
                                        std::pair { kSide / 2, in }, std::pair { kSide / 2, out } })
                EXPECT_TRUE(Near(bitmap.GetPixel(x, y), e.frame)) << x << ", " << y << std::hex << " "
                                                                  << bitmap.GetPixel(x, y);
        }
        // The sky shows inside the frame at the top, the grass at the bottom.
        EXPECT_TRUE(Near(bitmap.GetPixel(kSide / 2, 3), CScenePane::kSkyColour)) << std::hex << bitmap.GetPixel(kSide / 2, 3);
        EXPECT_FALSE(Near(bitmap.GetPixel(kSide / 2, kSide - 4), CScenePane::kSkyColour));
        EXPECT_FALSE(Near(bitmap.GetPixel(kSide / 2, kSide - 4), e.frame));
    }
}

}
