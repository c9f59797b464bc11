/*
 * Holds what obstacles sized by plank length and height share: their end gates, detail text, file
 * fields and dialog exchange. Derived classes supply the half-length and decide which sizes are
 * accepted.
 */
#include "obstacles/PlankObstacle.h"

#include "Archive.h"
#include "Check.h"
#include "dialogs/PlankObstacleDlg.h"
#include "measure/Length.h"
#include "shapes/ShapeCourse.h"

CPoint CPlankObstacle::GetHandle(int handle) const
{
    // Handle 0 gives the factor -1 and handle 1 gives 1.
    return { static_cast<float>(2 * handle - 1) * GetHalfLength(), 0 };
}

std::wstring CPlankObstacle::GetDetailText() const
{
    const LengthUnit unit = GetCourse()->IsMetric() ? LengthUnit::kCentimetres : LengthUnit::kFeetInches;
    return GetString(m_detailId, FormatLength(unit, true, m_plankLength));
}

void CPlankObstacle::RebuildDerived()
{
    // GetHalfLength is pure virtual, so the base constructor cannot use it; the gates reach the
    // ends only when this runs.
    const float e = GetHalfLength();
    m_entry.Place({ -e, 0 }, { -10000, 0 });
    m_exit.Place({ e, 0 }, { 10000, 0 });
}

void CPlankObstacle::SerializeExtra(CArchive& archive)
{
    // Copies go through the archive, so that values read reach the members only by way of
    // SetSizeAsRead.
    float plankLength = m_plankLength;
    float height = m_height;
    archive.SerializeFloat16(plankLength);
    archive.SerializeFloat16(height);
    if (archive.IsReading())
        SetSizeAsRead(plankLength, height);
}

void CPlankObstacle::PropertiesToDialog(CShapeDialog* dialog) const
{
    auto* plank = dynamic_cast<CPlankObstacleDlg*>(dialog);
    if (!IsOwnDialog(dialog) || !ZCHECK(plank))
        return;
    plank->SetPlankLength(m_plankLength);
    plank->SetHeight(m_height);
}

void CPlankObstacle::PropertiesFromDialog(const CShapeDialog* dialog)
{
    const auto* plank = dynamic_cast<const CPlankObstacleDlg*>(dialog);
    if (!IsOwnDialog(dialog) || !ZCHECK(plank))
        return;
    SetSize(plank->GetRawPlankLength() > 0 ? plank->GetPlankLength() : m_plankLength,
            plank->GetRawHeight() > 0 ? plank->GetHeight() : m_height);
}
