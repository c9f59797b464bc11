// The image control takes its image's natural size and shows it over the window background.

#include "ImageControl.h"

#include "ExpectedCheck.h"
#include "ImageFileType.h"
#include "QtGraphicsGraphicsSystem.h"
#include "Scene.h"
#include "Window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <string>

namespace {

// A bundle image of 64 by 32 pixels beside the test program, under a name of this process.
class QtImageControlTest : public testing::Test {
protected:
    void SetUp() override
    {
        const QString resources = QCoreApplication::applicationDirPath() + "/../share/trevalle/resources/";
        ASSERT_TRUE(QDir().mkpath(resources));
        m_name = QString::number(QCoreApplication::applicationPid()) + "-about.png";
        m_path = resources + m_name;
        CBitmap image({ 64, 32 });
        // Opaque blue, with one half-transparent red pixel at the top-left corner.
        for (CColor& pixel : image.GetPixels())
            pixel = 0xFFFF0000;
        image.GetPixels()[(32 - 1) * 64] = 0x800000FF;
        ASSERT_TRUE(WriteImageFile(image, m_path.toStdWString()));
    }

    void TearDown() override { QFile::remove(m_path); }

    QString m_name;
    QString m_path;
};

}

TEST_F(QtImageControlTest, NaturalSizeThatNeverStretches)
{
    CImageControl control(m_name.toStdWString());
    ASSERT_TRUE(control.GetImage());
    control.ComputeSizes();
    EXPECT_EQ(control.GetHorizontalRange(), (CSizeRange { 64, 64, 0, 0 }));
    EXPECT_EQ(control.GetVerticalRange(), (CSizeRange { 32, 32, 0, 0 }));
}

TEST_F(QtImageControlTest, MissingImageTakesNoRoom)
{
    CExpectedCheck expected("QtImageFile");
    CImageControl control(L"no-such-image.png");
    control.ComputeSizes();
    EXPECT_EQ(control.GetHorizontalRange(), (CSizeRange { 0, 0, 0, 1 }));
    EXPECT_EQ(control.GetVerticalRange(), (CSizeRange { 0, 0, 0, 1 }));
}

TEST_F(QtImageControlTest, ImageIsDrawnBlendedOverTheWindowBackground)
{
    CImageControl control(m_name.toStdWString());
    CScene scene(true, 1);
    scene.m_layers[0] = &control;
    CBitmap picture({ 64, 32 });
    CQtGraphicsGraphicsSystem::GetObject().RenderOffscreen(&scene, picture, {}, { 0, 0 });

    // Red at alpha 128 over grey 237: 237 x 127/255 + 255 x 128/255 and 237 x 127/255.
    const CColor corner = picture.GetPixel(0, 0);
    EXPECT_NEAR(ColorRed(corner), 246, 1);
    EXPECT_NEAR(ColorGreen(corner), 118, 1);
    EXPECT_NEAR(ColorBlue(corner), 118, 1);
    EXPECT_EQ(ColorAlpha(corner), 255u);
    EXPECT_EQ(picture.GetPixel(40, 20), 0xFFFF0000);
}
