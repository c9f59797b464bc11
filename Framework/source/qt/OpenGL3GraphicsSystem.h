#pragma once
// The graphics-system record of the accelerated device on OpenGL 3, named "OpenGL3". It makes
// a device per panel, renders off screen on the shared device, and is available when an
// OpenGL 3.2 core context can be made, unless a setting or the environment turns it off. The
// portable code reaches it through GetGraphicsSystem(false), once PlatformInit has registered
// it.

#include "GraphicsSystem.h"

class COpenGL3GraphicsSystem final : public CGraphicsSystem {
public:
    // The process's one record, made on first use.
    static COpenGL3GraphicsSystem& GetObject();

    std::unique_ptr<CViewRenderer> CreateRenderer() override;
    void RenderOffscreen(CScene* scene, CBitmap& bitmap, CSize wholeSize, CPoint offset) override;
    bool IsAvailable() override;
    // A device draws on an OpenGL surface over its panel's view.
    bool DrawsOnSurface() const override { return true; }

    // After an error of this run the process makes no further OpenGL call.
    bool IsStopped() const override { return GetRunWorstError() != 0; }
    // The integer preference kDisableAcceleratedPreference (not 0) or the environment variable
    // kDisableAcceleratedVariable (set to 1) turns the accelerated system off.
    static bool IsDisabled();

private:
    COpenGL3GraphicsSystem() : CGraphicsSystem(L"OpenGL3") {}
};
