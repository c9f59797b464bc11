#pragma once
// The graphics-system record of the accelerated device on OpenGL 3, named "OpenGL3". It makes
// a device per panel, renders off screen on the shared device, and is available when an
// OpenGL 3.2 core context can be made, unless a setting or the environment turns it off.

#include "GraphicsSystem.h"

class COpenGL3GraphicsSystem final : public CGraphicsSystem {
public:
    // The process's one record, made on first use.
    static COpenGL3GraphicsSystem& GetObject();

    std::unique_ptr<CViewRenderer> CreateRenderer() override;
    void RenderOffscreen(CScene* scene, CBitmap& bitmap, CSize wholeSize, CPoint offset) override;
    bool IsAvailable() override;

    // After an error of this run the process makes no further OpenGL call.
    bool IsStopped() const { return GetRunWorstError() != 0; }
    // The integer preference kDisablePreference (not 0) or the environment variable
    // kDisableVariable (set to 1) turns the accelerated system off.
    static bool IsDisabled();

    static constexpr const wchar_t* kDisablePreference = L"PrefDisableOpenGL";
    static constexpr const char* kDisableVariable = "TREVALLE_DISABLE_OPENGL";

private:
    COpenGL3GraphicsSystem() : CGraphicsSystem(L"OpenGL3") {}
};
