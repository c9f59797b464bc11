#pragma once
// A named bundle image shown at its natural size over the window's background, drawn by the
// platform's 2D graphics from its top-left corner; a wider cell shows the background beside it.

#include "Bitmap.h"
#include "Panel.h"
#include "Scene.h"
#include "Subshape.h"

#include <string>

class CImageControl : public CPanel, public CSubshape {
public:
    // Takes the image from the named-image cache; an image that cannot be loaded (a failed
    // check of the loader) shows nothing and takes no room.
    explicit CImageControl(const std::wstring& imageName);

    // Null when the image could not be loaded.
    const CBitmap* GetImage() const { return m_image; }

    // CControl: the image's whole width and height, fixed (stretching only on an axis of size 0).
    void ComputeSizes() override;

    // CSubshape: the image blended over the window background, from (0, 0) at its size.
    void Draw(CGraphics* graphics) const override;

private:
    // Not owned: the cache keeps it.
    const CBitmap* m_image { nullptr };
    // The image blended over the window background, made once.
    CBitmap m_blended;
    CScene m_scene { true, 1 };
};
