#pragma once
// A similarity transform: rotation, uniform scale and translation in a column-major 4 by 4
// matrix, with the rotation about z kept as given while it is known. The 2D forms take and
// give map coordinates (y down) and negate y on the way in and out.

#include "Geometry.h"
#include "Vector3.h"

class CTransform {
public:
    CTransform() = default;
    CTransform(const CTransform& other, bool invert) { Assign(other, invert); }
    CTransform(const CTransform& a, const CTransform& b) { SetProduct(a, b); }

    void SetIdentity() { *this = CTransform(); }
    // A copy of the other transform: matrix, scale and angle.
    void Assign(const CTransform& other) { Assign(other, false); }
    // A copy, or the inverse; a transform of zero scale has none and gives the identity.
    void Assign(const CTransform& other, bool invert);
    // this = a times b: b is applied first.
    void SetProduct(const CTransform& a, const CTransform& b);
    CTransform& operator*=(const CTransform& other);

    // Bytewise on the matrices, so -0.0 and 0.0 differ; scale and angle are not compared.
    bool operator==(const CTransform& other) const;
    // The angle in degrees and, when asked, the unit axis (z never below 0).
    float GetRotation(CVector3* axis = nullptr) const;
    const float* GetMatrix() const { return m_matrix; }
    float GetScale() const { return m_scale; }

    void ClearTranslation() { SetTranslation(0, 0, 0); }
    void SetTranslation(float x, float y, float z);
    void SetTranslation(const CVector3& t) { SetTranslation(t.x, t.y, t.z); }
    void SetTranslation2D(const CPoint& p) { SetTranslation(p.x, -p.y, 0); }
    CVector3 GetTranslation() const { return { m_matrix[12], m_matrix[13], m_matrix[14] }; }
    CPoint GetTranslation2D() const { return { m_matrix[12], -m_matrix[13] }; }
    // A move along the transform's own axes.
    void TranslateLocal(const CVector3& v);

    void ClearRotation();
    // Turns about the transform's own axis 0, 1 or 2; whole quarter turns are exact.
    void Rotate(int axis, float degrees);
    void RotateX(float degrees) { Rotate(0, degrees); }
    void RotateY(float degrees) { Rotate(1, degrees); }
    void RotateZ(float degrees) { Rotate(2, degrees); }
    void RotateYRadians(float radians) { RotateY(ToDegrees(radians)); }
    void RotateZRadians(float radians) { RotateZ(ToDegrees(radians)); }
    void SetRotationX(float degrees);
    void SetRotationY(float degrees);
    void SetRotationZ(float degrees);
    void SetRotationYRadians(float radians) { SetRotationY(ToDegrees(radians)); }
    void SetRotationZRadians(float radians) { SetRotationZ(ToDegrees(radians)); }
    // About an arbitrary own axis; the angle about z is no longer known afterwards. A zero
    // axis fails a check and leaves the transform as it was.
    void RotateAbout(const CVector3& axis, float radians);
    void RotateAboutDegrees(const CVector3& axis, float degrees)
    {
        RotateAbout(axis, static_cast<float>(degrees / kDegreesPerRadian));
    }
    // A factor not above 0 fails a check and is applied all the same.
    void Scale(float factor);

    CVector3 Apply(const CVector3& p) const;
    CVector3 ApplyToVector(const CVector3& v) const;
    // A transform of zero scale has no inverse: a failed check, and the input comes back.
    CVector3 InverseApply(const CVector3& p) const;
    CVector3 InverseApplyToVector(const CVector3& v) const;
    CBox ApplyToBox(const CBox& box) const;

    CPoint Apply2D(const CPoint& p) const;
    CPoint ApplyToVector2D(const CPoint& v) const;
    CPoint InverseApply2D(const CPoint& p) const;
    CPoint InverseApplyToVector2D(const CPoint& v) const;
    CRect ApplyToRect2D(const CRect& rect) const;

    static constexpr double kDegreesPerRadian = 57.29578;

private:
    static float ToDegrees(float radians) { return static_cast<float>(radians * kDegreesPerRadian); }
    // R transposed times v over the squared scale; the caller has checked the scale.
    CVector3 InverseLinear(const CVector3& v) const;

    float m_matrix[16] { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };
    float m_scale { 1 };
    float m_angle { 0 };
    bool m_angleValid { true };
};
