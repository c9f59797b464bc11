#pragma once
// What a course tells the windows that show it. Shapes call these on their course, and the
// course passes each call on to its listeners.

#include <cstdint>

class CCourseListener {
public:
    // The layers of a course picture, which the picture notifications name: each window
    // rebuilds that layer of the scene it shows.
    static constexpr uint32_t kRingLayer = 0;
    static constexpr uint32_t kShadowLayer = 1;
    static constexpr uint32_t kShapeLayer = 2;
    static constexpr uint32_t kCoordinateLabelLayer = 3;
    static constexpr uint32_t kSelectionLayer = 4;
    static constexpr uint32_t kRubberBandLayer = 5;
    static constexpr uint32_t kLayerCount = 6;

    virtual void Invalidate2D(uint32_t layer) = 0;
    virtual void Invalidate3D(uint32_t layer) = 0;
    // A course or view setting changed.
    virtual void SettingsChanged() = 0;
    // Title, commands or tools need refreshing.
    virtual void StateChanged() = 0;
    // Undo or redo replaces the course's shapes: the notices above still come between the
    // two calls. After them `onlyShapes` tells that nothing but shapes changed (settings, ring,
    // view and comparison are as they were), so that a shape still there with its serial is
    // the one that was there, unchanged but for its selection.
    virtual void ShapesReplacing() {}
    virtual void ShapesReplaced(bool /*onlyShapes*/) {}

protected:
    // Listeners are never deleted through this interface.
    ~CCourseListener() = default;
};
