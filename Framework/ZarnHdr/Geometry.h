#pragma once
// Plain geometry values of 32-bit floats. The 2D map has y down; 3D has y up.

struct CPoint {
    float x { 0 };
    float y { 0 };
};

struct CSize {
    float width { 0 };
    float height { 0 };
};

struct CRect {
    float x0 { 0 };
    float y0 { 0 };
    float x1 { 0 };
    float y1 { 0 };
};

struct CBox {
    float xmin { 0 };
    float xmax { 0 };
    float ymin { 0 };
    float ymax { 0 };
    float zmin { 0 };
    float zmax { 0 };
};
