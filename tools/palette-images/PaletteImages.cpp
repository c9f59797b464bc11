// Draws the shape palette's button pictures when the program is built, one PNG file per
// button under the names the palette loads, from the shapes themselves: a kind that lands
// later gets its own picture at the next build.
//
//   trevalle-palette-images <folder>

#include "Bitmap.h"
#include "ErrorLog.h"
#include "GraphicsSystems.h"
#include "ImageFileType.h"
#include "MessageBox.h"
#include "PlatformApp.h"
#include "SourceLoc.h"
#include "window/ShapePalette.h"
#include "window/ShapePaletteImage.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The pictures' side in pixels.
constexpr int32_t kImageSize = 32;

// A failed check ends the program at once: a build never waits on a box or writes a crash
// log.
void EndOnReport(int severity, const CSourceLoc* site)
{
    std::fprintf(stderr, "trevalle-palette-images: the check at %s:%u failed (severity %d)\n",
                 site && site->m_stem ? site->m_stem : "?", site ? site->m_line : 0, severity);
    std::_Exit(1);
}

// Preferences and crash logs in a folder of the build's own, never the user's.
void UseBuildHome(const std::filesystem::path& home)
{
    std::filesystem::create_directories(home);
    // The runtime folder is the user's alone, as Qt checks.
    std::filesystem::permissions(home, std::filesystem::perms::owner_all);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: trevalle-palette-images <folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    UseBuildHome(folder / ".home");
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv(kDisableAcceleratedVariable, "1", 1);
    CErrorLog::SetReportObserver(EndOnReport);
    CMessageBox::SetPresenter([](const std::wstring&, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&) {
        return CMessageBox::OK;
    });
    PlatformInit(argc, argv);

    for (const CPaletteEntry& entry : CShapePalette::GetEntries()) {
        CBitmap image;
        const std::filesystem::path path = folder / std::filesystem::path(entry.image);
        if (!RenderPaletteImage(entry, kImageSize, image) || !WriteImageFile(image, path.wstring())) {
            std::fprintf(stderr, "trevalle-palette-images: %s not made\n", path.c_str());
            return 1;
        }
    }
    std::filesystem::remove_all(folder / ".home");
    return 0;
}
