#pragma once
// A cacheable drawable: one Draw operation, a key that says what it looks like, and bounds.
// Renderers cache what they made of a drawable under its key, so equal keys must draw the
// same, and a drawable whose look changes must change its key.

#include "ArchiveWriter.h"
#include "BoundingBox.h"

#include <string>

class CGraphics;

class CSubshape {
public:
    // Starts with a unique key of its own until it sets a content key.
    CSubshape();
    virtual ~CSubshape() = default;

    virtual void Draw(CGraphics* graphics) const = 0;

    const std::string& GetKey() const { return m_key.GetData(); }
    // Restarts the key with the drawable's class; the caller appends its parameters.
    CArchiveWriter& SetTypeKey();

    CBoundingBox& GetBounds() const { return m_bounds; }

    CArchiveWriter m_key;
    // Filled by the measuring device, which may measure a const drawable.
    mutable CBoundingBox m_bounds;
};

// Gives the drawable a key equal to no other key of the run, so that every renderer draws it
// afresh.
void NewUniqueKey(CSubshape* drawable);
