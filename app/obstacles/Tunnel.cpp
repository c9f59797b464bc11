#include "obstacles/Tunnel.h"

#include "Archive.h"
#include "ArchiveWriter.h"
#include "Check.h"
#include "StringTable.h"
#include "shapes/ShapeCourse.h"
#include "dialogs/PipeTunnelDlg.h"
#include "measure/AppTexts.h"
#include "measure/Length.h"
#include "obstacles/ArcTunnelBody.h"
#include "obstacles/BendTunnelBody.h"
#include "obstacles/SectionTunnelBody.h"

#include <algorithm>
#include <cmath>

namespace {

std::unique_ptr<CTunnelBody> MakeBody(TunnelBodyKind kind, CTunnel* owner)
{
    switch (kind) {
    case TunnelBodyKind::Bend:
        return std::make_unique<CBendTunnelBody>(owner);
    case TunnelBodyKind::Arc:
        return std::make_unique<CArcTunnelBody>(owner);
    case TunnelBodyKind::Section:
        return std::make_unique<CSectionTunnelBody>(owner);
    }
    return nullptr;
}

bool IsBodyKind(int32_t kind)
{
    return kind >= static_cast<int32_t>(TunnelBodyKind::Bend) && kind <= static_cast<int32_t>(TunnelBodyKind::Section);
}

}

CTunnel::CTunnel() : m_body(std::make_unique<CArcTunnelBody>(this)) {}

// The body refers to the tunnel, so it goes first.
CTunnel::~CTunnel()
{
    m_body.reset();
}

void CTunnel::SetBodyKind(TunnelBodyKind kind, bool convert)
{
    if (m_body->GetKind() == kind)
        return;
    std::unique_ptr<CTunnelBody> body = MakeBody(kind, this);
    if (!ZCHECK(body))
        return;
    if (convert)
        body->CopyFrom(*m_body);
    m_body = std::move(body);
}

CPoint CTunnel::GetPosition() const
{
    const CRect bounds = GetBounds();
    return { std::floor((bounds.x0 + bounds.x1) / 2 + 0.5f), std::floor((bounds.y0 + bounds.y1) / 2 + 0.5f) };
}

std::wstring CTunnel::GetDetailText() const
{
    const bool metric = GetCourse()->IsMetric();
    return GetString(UiText::SummaryLong2,
                     FormatLength(metric ? LengthUnit::kCentimetres : LengthUnit::kFeetInches, true, m_body->GetLength()));
}

CPortal* CTunnel::FindPortal(const CPortal* portal, bool& reversed) const
{
    reversed = false;
    const std::vector<CPortal*>& portals = GetPortals();
    const auto found = std::ranges::find(portals, portal);
    if (!ZCHECK(found != portals.end()))
        return nullptr;
    return *found;
}

void CTunnel::ReadLegacyText(const std::string& fileName, std::istream& line)
{
    SetBodyKind(TunnelBodyKind::Bend, false);
    m_body->ReadLegacyText(fileName, line);
}

void CTunnel::SerializeExtra(CArchive& archive)
{
    if (archive.GetVersionMajor() >= 4)
        SerializeCurrent(archive);
    else
        SerializePrevious(archive);
}

void CTunnel::SerializeCurrent(CArchive& archive)
{
    if (!archive.IsReading()) {
        // The outline as a bendable body's record, whatever the style; an arc is kept whole,
        // however far it turns, since the reader adds the arcs up again.
        if (m_body->GetKind() == TunnelBodyKind::Bend) {
            m_body->Serialize(archive);
        } else if (m_body->GetKind() == TunnelBodyKind::Arc) {
            CBendTunnelBody::WriteOutlineOf(archive, static_cast<const CSpineTunnelBody&>(*m_body));
        } else {
            static_cast<const CSectionTunnelBody&>(*m_body).GetFittedBend().Serialize(archive);
        }
        int32_t kind = static_cast<int32_t>(m_body->GetKind());
        archive.SerializeInt8(kind);
        if (m_body->GetKind() == TunnelBodyKind::Section)
            m_body->Serialize(archive);
        return;
    }

    // Reading: the bendable body, converted to the stored style; the section style then reads
    // its own points over the converted ones. A damaged kind keeps the bendable body.
    SetBodyKind(TunnelBodyKind::Bend, false);
    m_body->Serialize(archive);
    int32_t kind = 0;
    archive.SerializeInt8(kind);
    if (!IsBodyKind(kind))
        return;
    if (kind != static_cast<int32_t>(TunnelBodyKind::Section)) {
        SetBodyKind(static_cast<TunnelBodyKind>(kind), true);
        return;
    }
    // The points read next take the place of those a conversion would give.
    auto sections = std::make_unique<CSectionTunnelBody>(this);
    sections->TakeSizeOf(*m_body);
    m_body = std::move(sections);
    m_body->Serialize(archive);
}

void CTunnel::SerializePrevious(CArchive& archive)
{
    if (!archive.IsReading()) {
        if (m_body->GetKind() == TunnelBodyKind::Section) {
            m_body->Serialize(archive);
        } else {
            // The sections of the outline the current format holds, so that a body not yet
            // given one is the same straight arc in both.
            const auto& spine = static_cast<const CSpineTunnelBody&>(*m_body);
            CSectionTunnelBody::WriteRecord(archive, spine.GetLength(),
                                            CSectionTunnelBody::PointsAlong(CBendTunnelBody::OutlineSpineOf(spine)));
        }
        return;
    }
    int32_t length = 0;
    int32_t angle = 0;
    archive.SerializeInt16(length);
    archive.SerializeInt16(angle);
    SetBodyKind(angle < 0 ? TunnelBodyKind::Section : TunnelBodyKind::Arc, false);
    m_body->SetOldFields(length, angle);
    m_body->Serialize(archive);
}

void CTunnel::AddDrawKey(CArchiveWriter& key) const
{
    bool showLength = ShowTunnelLength();
    bool metric = GetCourse()->IsMetric();
    // A body not yet given its outline draws nothing, while its record already holds the
    // default tunnel's.
    bool outlined = m_body->GetCentrelineLength() > 0;
    key.Serialize(showLength);
    key.Serialize(metric);
    key.Serialize(outlined);
}

void CTunnel::PropertiesToDialog(CShapeDialog* dialog) const
{
    auto* tunnelDialog = dynamic_cast<CPipeTunnelDlg*>(dialog);
    if (!ZCHECK(tunnelDialog))
        return;
    tunnelDialog->SetStyle(static_cast<int32_t>(m_body->GetKind()));
    tunnelDialog->SetLength(m_body->GetLength());
    tunnelDialog->SetDiameter(m_body->GetDiameter());
    m_body->PropertiesToDialog(*tunnelDialog);
}

void CTunnel::PropertiesFromDialog(const CShapeDialog* dialog)
{
    const auto* tunnelDialog = dynamic_cast<const CPipeTunnelDlg*>(dialog);
    if (!ZCHECK(tunnelDialog))
        return;
    if (!tunnelDialog->IsStyleMixed() && ZCHECK(IsBodyKind(tunnelDialog->GetStyle())))
        SetBodyKind(static_cast<TunnelBodyKind>(tunnelDialog->GetStyle()), true);
    m_body->PropertiesFromDialog(*tunnelDialog);
}

void CTunnel::RebuildDerived()
{
    m_startLine.SetPosition({});
    m_startLine.SetDirection({ -10000, 0 });
    m_startReverse.SetPosition({});
    m_startReverse.SetDirection({ 10000, 0 });
    CPoint position;
    CPoint direction { 10000, 0 };
    m_body->GetExit(position, direction);
    m_endLine.SetPosition(position);
    m_endLine.SetDirection(direction);
    m_endReverse.SetPosition(position);
    m_endReverse.SetDirection(direction * -1);
}
