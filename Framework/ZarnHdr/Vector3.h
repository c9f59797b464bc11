#pragma once
// A 3D point or vector of 32-bit floats (y up, z towards the viewer).

struct CVector3 {
    float x { 0 };
    float y { 0 };
    float z { 0 };

    float Length() const;
    // A zero vector fails a check and stays zero.
    void Normalize();
};
