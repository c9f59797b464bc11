#pragma once
// The choice of a graphics system, the renderers of panels with the fallback from OpenGL 3 to
// the Qt graphics after a graphics error, and off-screen rendering of a scene into a bitmap,
// in tiles when it is larger than one piece may be.

#include "Geometry.h"

#include <memory>

class CBitmap;
class CGraphicsSystem;
class CScene;
class CViewRenderer;

// How the platform layer gives one of its records: the process's one record, made on first use.
using CGraphicsSystemGetter = CGraphicsSystem& (*)();

// Gives the platform's records of the Qt graphics ("MacGraphics") and of the accelerated
// system ("OpenGL3"); PlatformInit calls it before anything renders. A later call replaces them.
void RegisterGraphicsSystems(CGraphicsSystemGetter qtGraphics, CGraphicsSystemGetter accelerated);

// The "MacGraphics" record when asked for the Qt graphics or when no accelerated system is
// available, else the "OpenGL3" record; tests the availability on first use. Null, after a
// failed check, before the platform has registered its records.
CGraphicsSystem* GetGraphicsSystem(bool useQtGraphics);

// Whether an OpenGL 3.2 core context could be made and passed the availability test; the
// views offer 3D only then.
bool HasAcceleratedSystem();

// The integer preference that turns the accelerated system off when it is not 0, and the
// environment variable that does when it is set to 1.
constexpr const wchar_t* kDisableAcceleratedPreference = L"PrefDisableOpenGL";
constexpr const char* kDisableAcceleratedVariable = "TREVALLE_DISABLE_OPENGL";

// A renderer for a panel that takes its record from GetGraphicsSystem; `force` (the panel's
// scene has a 3D layer) keeps the record after it had an error. After an OpenGL failure a 2D
// scene gets a Qt graphics renderer and a 3D scene a snapshot, rendered off screen and shown
// as a picture by the Qt graphics.
std::unique_ptr<CViewRenderer> CreatePanelRenderer(CGraphicsSystem* record, bool panelFlag, bool useQtGraphics,
                                                   bool force);

// Whether the renderer that CreatePanelRenderer would now make for a panel with these flags
// draws on a surface of its own (an accelerated one); the record is that of GetGraphicsSystem.
bool WouldDrawOnSurface(bool panelFlag, bool useQtGraphics, bool force);

// Whether a panel may keep that renderer; one that is not current is dropped and made anew.
bool IsRendererCurrent(CGraphicsSystem* record, CViewRenderer* renderer, bool force);

// Renders the scene into the bitmap at the bitmap's size, in one piece when it fits within
// GetOffscreenLimit, else tile by tile. False when a piece could not be rendered: the caller
// shows an error and the bitmap's content is not to be used.
bool RenderOffscreen(CScene* scene, CBitmap& bitmap, bool useQtGraphics);
// The same with the limits given: the largest piece and the largest tile.
bool RenderOffscreen(CScene* scene, CBitmap& bitmap, bool useQtGraphics, CSize pieceLimit, CSize tileLimit);

// One piece of a picture of the whole size, at the offset, in up to 10 attempts, each of which
// succeeds when no graphics error came during it. A 2D scene moves to the Qt graphics once the
// accelerated record has an error; a 3D scene then fails at once, since the accelerated system
// makes no further OpenGL call.
bool RenderOffscreenDirect(CScene* scene, CBitmap& bitmap, CSize wholeSize, CPoint offset, bool useQtGraphics);
