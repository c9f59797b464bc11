#include "obstacles/ArcTunnelBody.h"

#include "Archive.h"
#include "Check.h"
#include "dialogs/PipeTunnelDlg.h"
#include "obstacles/Tunnel.h"

#include <algorithm>
#include <cmath>

namespace {

// The placement moved by the arc's chord at fraction t, turned by half the arc's angle the
// way the move goes, in whole units and whole degrees.
CTransform MovedAlong(const CTransform& placement, const CSpineArc& arc, float t, float turn)
{
    CTransform moved = placement;
    const CPoint to = placement.Apply2D(arc.GetChord(t));
    moved.SetTranslation2D(CTunnelBody::RecordOrigin(to));
    moved.SetRotationZ(-std::floor(turn - placement.GetRotation() + 0.5f));
    return moved;
}

}

void CArcTunnelBody::PropertiesToDialog(CPipeTunnelDlg& dialog) const
{
    const float angle = m_spine.empty() ? 0 : m_spine.front().GetAngle();
    dialog.SetAngle(-static_cast<int32_t>(std::trunc(angle)));
}

void CArcTunnelBody::PropertiesFromDialog(const CPipeTunnelDlg& dialog)
{
    // A mixed angle keeps the arc's own; a body without an arc yet is straight.
    const int32_t current = m_spine.empty() ? 0 : -static_cast<int32_t>(std::trunc(m_spine.front().GetAngle()));
    const int32_t angle = dialog.GetAngle() < 0 ? current : dialog.GetAngle();
    const float length = dialog.GetRawLength() != 0 ? dialog.GetLength() : m_length;
    const float diameter = dialog.GetRawDiameter() != 0 ? dialog.GetDiameter() : m_diameter;
    // The same arc again stays where it is: the move to its middle and back rounds the
    // placement each way.
    if (!m_spine.empty() && angle == current && length == m_length && diameter == m_diameter)
        return;

    m_length = length;
    SetDiameter(diameter);

    // The placement to the middle of the arc, which the new arc keeps.
    if (!m_spine.empty()) {
        const CSpineArc& arc = m_spine.front();
        m_owner->SetPlacement(MovedAlong(m_owner->GetPlacement(), arc, 0.5f, arc.GetAngle() * 0.5f));
    }

    // The arc asked for, laid back from that middle to its entry.
    RebuildArc(angle, true);
}

void CArcTunnelBody::RebuildArc(int32_t requested, bool recentre)
{
    // Never tighter than the smallest bend radius, whichever way it turns.
    const float limit = GetBendLimit(m_length);
    const float angle = std::clamp(static_cast<float>(requested), -limit, limit);

    m_spine.assign(1, CSpineArc(m_radius, m_length, -angle));
    // The walls first: a move may rebuild and measure the tunnel under the new arc's key.
    RebuildWalls();

    // Half an arc back from the middle to the entry.
    if (recentre)
        m_owner->SetPlacement(MovedAlong(m_owner->GetPlacement(), m_spine.front(), -0.5f, angle * 0.5f));
}

void CArcTunnelBody::BeginHandleDrag(int /*handle*/)
{
    ZFAIL();
}

void CArcTunnelBody::EndHandleDrag()
{
    ZFAIL();
}

int CArcTunnelBody::Bend(int /*handle*/, CPoint /*point*/)
{
    ZFAIL();
    return 0;
}

void CArcTunnelBody::Serialize(CArchive& archive)
{
    if (!ZCHECK(archive.IsReading() && archive.GetVersionMajor() < 4))
        return;
    m_length = ClampLength(static_cast<float>(m_oldLength));
    SetDiameter(kDefaultDiameter);
    RebuildArc(m_oldAngle, true);
}

void CArcTunnelBody::CopyFrom(const CTunnelBody& other)
{
    m_length = other.GetLength();
    SetDiameter(other.GetDiameter());
    if (other.GetKind() != TunnelBodyKind::Bend)
        return;
    float turn = 0;
    for (const CSpineArc& arc : static_cast<const CSpineTunnelBody&>(other).GetSpine())
        turn += arc.GetAngle();
    RebuildArc(static_cast<int32_t>(std::trunc(-turn)), false);
}
