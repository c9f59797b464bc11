/*
 * Answers for the accelerated device: whether it may be used, and what draws a panel or an
 * off-screen picture. The availability test and the off-screen path go through one shared device,
 * while a panel's renderer is a new device that the caller owns.
 */
#include "OpenGL3GraphicsSystem.h"

#include "GraphicsSystems.h"
#include "OpenGL3Graphics.h"
#include "Preferences.h"

#include <cstdlib>
#include <cstring>

COpenGL3GraphicsSystem& COpenGL3GraphicsSystem::GetObject()
{
    static COpenGL3GraphicsSystem record;
    return record;
}

std::unique_ptr<CViewRenderer> COpenGL3GraphicsSystem::CreateRenderer()
{
    return std::make_unique<COpenGL3Graphics>();
}

void COpenGL3GraphicsSystem::RenderOffscreen(CScene* scene, CBitmap& bitmap, CSize wholeSize, CPoint offset)
{
    COpenGL3Graphics::GetShared().RenderToBitmap(scene, bitmap, wholeSize, offset);
}

bool COpenGL3GraphicsSystem::IsAvailable()
{
    // Asked first, so that a system turned off never reaches the shared device from here.
    if (IsDisabled())
        return false;
    // Reported during the test, so kept in the crash log as a graphics failure, without a box.
    if (!COpenGL3Graphics::GetShared().HasContext()) {
        ReportGraphicsError(3);
        return false;
    }
    return true;
}

bool COpenGL3GraphicsSystem::IsDisabled()
{
    const char* variable = std::getenv(kDisableAcceleratedVariable);
    // Only the exact text "1" counts: "0" or "true" leaves the decision to the preference.
    return (variable && std::strcmp(variable, "1") == 0) || GetPrefInt(kDisableAcceleratedPreference, 0) != 0;
}
