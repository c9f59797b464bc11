#include "Transform.h"

#include "Check.h"
#include "GeometryMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Element (column c, row r) of a column-major matrix.
constexpr int At(int c, int r)
{
    return 4 * c + r;
}

// Whether the angle is a whole multiple of 90 degrees, and then its turn in [0, 360).
bool IsWholeQuarterTurn(float degrees, int32_t& turn)
{
    if (!(std::fabs(degrees) < 2147483648.0f))
        return false;
    int32_t n = static_cast<int32_t>(degrees);
    if (n / 90 * 90 != degrees)
        return false;
    turn = ((n % 360) + 360) % 360;
    return true;
}

void TurnColumnsByQuarters(float* ci, float* cj, int32_t turn)
{
    for (int k = 0; k < 3; ++k) {
        float i = ci[k];
        float j = cj[k];
        switch (turn) {
        case 90:
            ci[k] = j;
            cj[k] = -i;
            break;
        case 180:
            ci[k] = -i;
            cj[k] = -j;
            break;
        case 270:
            ci[k] = -j;
            cj[k] = i;
            break;
        }
    }
}

void TurnColumns(float* ci, float* cj, double radians)
{
    double c = std::cos(radians);
    double s = std::sin(radians);
    for (int k = 0; k < 3; ++k) {
        float i = ci[k];
        float j = cj[k];
        ci[k] = static_cast<float>(c * i + s * j);
        cj[k] = static_cast<float>(c * j - s * i);
    }
}

}

void CTransform::Assign(const CTransform& other, bool invert)
{
    if (!invert) {
        *this = other;
        return;
    }
    float scale2 = other.m_scale * other.m_scale;
    if (!ZCHECK(scale2 != 0)) {
        SetIdentity();
        return;
    }
    CTransform result;

    // The linear part: the transpose divided by the squared scale.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            result.m_matrix[At(c, r)] = other.m_matrix[At(r, c)] / scale2;

    // The translation: the inverse mapping of the origin.
    CVector3 t = other.InverseLinear({ 0 - other.m_matrix[12], 0 - other.m_matrix[13], 0 - other.m_matrix[14] });
    result.SetTranslation(t);

    // Scale and angle; a half turn stays 180.
    result.m_scale = 1 / other.m_scale;
    result.m_angle = other.m_angle == 180 ? 180 : -other.m_angle;
    result.m_angleValid = other.m_angleValid;
    *this = result;
}

void CTransform::SetProduct(const CTransform& a, const CTransform& b)
{
    CTransform result;

    // The upper three rows of a times b; the bottom row stays (0, 0, 0, 1).
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            result.m_matrix[At(c, r)] = a.m_matrix[At(0, r)] * b.m_matrix[At(c, 0)] + a.m_matrix[At(1, r)] * b.m_matrix[At(c, 1)]
                + a.m_matrix[At(2, r)] * b.m_matrix[At(c, 2)] + a.m_matrix[At(3, r)] * b.m_matrix[At(c, 3)];

    // Scales multiply; the angles add while both are known.
    result.m_scale = a.m_scale * b.m_scale;
    result.m_angleValid = a.m_angleValid && b.m_angleValid;
    result.m_angle = result.m_angleValid ? NormalizeDegrees(a.m_angle + b.m_angle) : 0;
    *this = result;
}

CTransform& CTransform::operator*=(const CTransform& other)
{
    SetProduct(*this, other);
    return *this;
}

bool CTransform::operator==(const CTransform& other) const
{
    return std::memcmp(m_matrix, other.m_matrix, sizeof m_matrix) == 0;
}

float CTransform::GetRotation(CVector3* axis) const
{
    CVector3 dummy;
    CVector3& out = axis ? *axis : dummy;
    if (m_angleValid) {
        out = { 0, 0, 1 };
        return m_angle;
    }

    // The angle from the skew part and the trace of the scaled rotation.
    const float* e = m_matrix;
    CVector3 u { e[6] - e[9], e[8] - e[2], e[1] - e[4] };
    float length = u.Length();
    float trace = e[0] + e[5] + e[10];
    float angle = std::min(180.0f, static_cast<float>(std::atan2(double(length), double(trace - m_scale)) * kDegreesPerRadian));

    // A general turn: the axis is the skew vector.
    if (length > 0) {
        out = { u.x / length, u.y / length, u.z / length };
    } else if (angle < 1) {
        out = { 0, 0, 1 };
        return 0;
    } else {
        // A half turn: the axis from the largest diagonal element.
        float d0 = e[0], d1 = e[5], d2 = e[10];
        float m = std::max(d1, d2);
        float q;
        if (d0 >= m)
            q = std::sqrt(m_scale + d0 - d1 - d2);
        else if (d1 >= m)
            q = std::sqrt(m_scale + d1 - d2 - d0);
        else
            q = std::sqrt(m_scale + d2 - d0 - d1);
        // Only a matrix that is no scaled rotation (a negative scale) leaves q at 0.
        if (!ZCHECK(q > 0)) {
            out = { 0, 0, 1 };
            return angle;
        }
        if (d0 >= m)
            out = { q / 2, e[1] / q, e[2] / q };
        else if (d1 >= m)
            out = { e[4] / q, q / 2, e[6] / q };
        else
            out = { e[8] / q, e[9] / q, q / 2 };
        // That axis is the square root of the scale long; callers want a unit axis.
        out.Normalize();
        angle = 180;
    }

    // The axis points up out of the map, or lies in it.
    if (out.z < 0) {
        out = { -out.x, -out.y, -out.z };
        if (angle != 180)
            angle = -angle;
    }
    return angle;
}

void CTransform::SetTranslation(float x, float y, float z)
{
    m_matrix[12] = x;
    m_matrix[13] = y;
    m_matrix[14] = z;
}

void CTransform::TranslateLocal(const CVector3& v)
{
    CVector3 d = ApplyToVector(v);
    m_matrix[12] += d.x;
    m_matrix[13] += d.y;
    m_matrix[14] += d.z;
}

void CTransform::ClearRotation()
{
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            m_matrix[At(c, r)] = c == r ? m_scale : 0;
    m_angle = 0;
    m_angleValid = true;
}

void CTransform::Rotate(int axis, float degrees)
{
    if (!ZCHECK(axis >= 0 && axis < 3))
        return;
    float* ci = m_matrix + 4 * ((axis + 1) % 3);
    float* cj = m_matrix + 4 * ((axis + 2) % 3);

    // Whole quarter turns swap and negate columns exactly; any other angle goes by cosine and sine.
    int32_t quarter = 0;
    if (IsWholeQuarterTurn(degrees, quarter))
        TurnColumnsByQuarters(ci, cj, quarter);
    else
        TurnColumns(ci, cj, degrees / kDegreesPerRadian);

    // The angle about z follows z turns; a turn about x or y makes it unknown.
    if (m_angleValid) {
        if (axis == 2)
            m_angle = NormalizeDegrees(m_angle + degrees);
        else if (degrees != 0)
            m_angleValid = false;
    }
}

void CTransform::SetRotationX(float degrees)
{
    ClearRotation();
    RotateX(degrees);
}

void CTransform::SetRotationY(float degrees)
{
    ClearRotation();
    RotateY(degrees);
}

void CTransform::SetRotationZ(float degrees)
{
    ClearRotation();
    RotateZ(degrees);
}

void CTransform::RotateAbout(const CVector3& axis, float radians)
{
    // A zero axis names no rotation; turning by it would scale the matrix behind the scale's back.
    if (!ZCHECK(axis.Length() > 0))
        return;
    CVector3 v = axis;
    v.Normalize();

    // The rotation about the unit axis, column by column.
    double c = std::cos(radians);
    double s = std::sin(radians);
    double t = 1 - c;
    double q[3][3] = {
        { c + t * v.x * v.x, t * v.x * v.y + s * v.z, t * v.z * v.x - s * v.y },
        { t * v.x * v.y - s * v.z, c + t * v.y * v.y, t * v.y * v.z + s * v.x },
        { t * v.z * v.x + s * v.y, t * v.y * v.z - s * v.x, c + t * v.z * v.z },
    };

    // R = R Q; the translation stays.
    float r[9];
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row)
            r[3 * col + row] = static_cast<float>(m_matrix[At(0, row)] * q[col][0] + m_matrix[At(1, row)] * q[col][1]
                                                  + m_matrix[At(2, row)] * q[col][2]);
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row)
            m_matrix[At(col, row)] = r[3 * col + row];
    m_angleValid = false;
}

void CTransform::Scale(float factor)
{
    if (!(factor > 0))
        ZFAIL();
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            m_matrix[At(c, r)] *= factor;
    m_scale *= factor;
}

CVector3 CTransform::Apply(const CVector3& p) const
{
    CVector3 v = ApplyToVector(p);
    return { v.x + m_matrix[12], v.y + m_matrix[13], v.z + m_matrix[14] };
}

CVector3 CTransform::ApplyToVector(const CVector3& v) const
{
    const float* e = m_matrix;
    return { e[0] * v.x + e[4] * v.y + e[8] * v.z, e[1] * v.x + e[5] * v.y + e[9] * v.z,
             e[2] * v.x + e[6] * v.y + e[10] * v.z };
}

CVector3 CTransform::InverseApply(const CVector3& p) const
{
    if (!ZCHECK(m_scale * m_scale != 0))
        return p;
    return InverseLinear({ p.x - m_matrix[12], p.y - m_matrix[13], p.z - m_matrix[14] });
}

CVector3 CTransform::InverseApplyToVector(const CVector3& v) const
{
    if (!ZCHECK(m_scale * m_scale != 0))
        return v;
    return InverseLinear(v);
}

CVector3 CTransform::InverseLinear(const CVector3& v) const
{
    const float* e = m_matrix;
    float scale2 = m_scale * m_scale;
    return { (e[0] * v.x + e[1] * v.y + e[2] * v.z) / scale2, (e[4] * v.x + e[5] * v.y + e[6] * v.z) / scale2,
             (e[8] * v.x + e[9] * v.y + e[10] * v.z) / scale2 };
}

CBox CTransform::ApplyToBox(const CBox& box) const
{
    const float lo[3] = { box.xmin, box.ymin, box.zmin };
    const float hi[3] = { box.xmax, box.ymax, box.zmax };
    float outMin[3] = { m_matrix[12], m_matrix[13], m_matrix[14] };
    float outMax[3] = { m_matrix[12], m_matrix[13], m_matrix[14] };

    // Each input axis spreads its column over the range; the smaller product widens the minimum.
    for (int k = 0; k < 3; ++k) {
        for (int o = 0; o < 3; ++o) {
            float a = m_matrix[At(k, o)] * lo[k];
            float b = m_matrix[At(k, o)] * hi[k];
            outMin[o] += std::min(a, b);
            outMax[o] += std::max(a, b);
        }
    }
    return { outMin[0], outMax[0], outMin[1], outMax[1], outMin[2], outMax[2] };
}

CPoint CTransform::Apply2D(const CPoint& p) const
{
    CVector3 v = Apply({ p.x, -p.y, 0 });
    return { v.x, -v.y };
}

CPoint CTransform::ApplyToVector2D(const CPoint& v) const
{
    CVector3 w = ApplyToVector({ v.x, -v.y, 0 });
    return { w.x, -w.y };
}

CPoint CTransform::InverseApply2D(const CPoint& p) const
{
    CVector3 v = InverseApply({ p.x, -p.y, 0 });
    return { v.x, -v.y };
}

CPoint CTransform::InverseApplyToVector2D(const CPoint& v) const
{
    CVector3 w = InverseApplyToVector({ v.x, -v.y, 0 });
    return { w.x, -w.y };
}

CRect CTransform::ApplyToRect2D(const CRect& rect) const
{
    CRect result(m_matrix[12], -m_matrix[13], m_matrix[12], -m_matrix[13]);
    const float lo[2] = { rect.x0, -rect.y1 };
    const float hi[2] = { rect.x1, -rect.y0 };

    // Columns 0 and 1 over the x and (negated) y ranges; y products come off the map's y.
    for (int k = 0; k < 2; ++k) {
        float ax = m_matrix[At(k, 0)] * lo[k];
        float bx = m_matrix[At(k, 0)] * hi[k];
        result.x0 += std::min(ax, bx);
        result.x1 += std::max(ax, bx);
        float ay = m_matrix[At(k, 1)] * lo[k];
        float by = m_matrix[At(k, 1)] * hi[k];
        result.y0 -= std::max(ay, by);
        result.y1 -= std::min(ay, by);
    }
    return result;
}
