#pragma once
// How a cached drawable is placed in the frame of the drawing that uses it.

enum SubshapeTransform : int {
    // In the current frame, as drawn.
    kAsDrawn = 0,
    // Facing the view at a constant size per pixel.
    kFacingViewPerPixel = 1,
    // Facing the view at its surroundings' scale, lifted by its measured depth.
    kFacingViewLifted = 2,
    // Upright on the screen relative to the scene frame, at its surroundings' scale.
    kUprightInScene = 3,
};
