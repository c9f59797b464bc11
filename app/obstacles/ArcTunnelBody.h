#pragma once
// The curved pipe tunnel (body kind 1): one circular bend, edited in the dialog by its length,
// diameter and bend angle. A dialog edit keeps the middle of the arc and the direction there,
// so the tunnel grows and bends evenly about its middle. Course files store it as the
// bendable body's record; it reads only the tunnel records of previous-format files, where
// the tunnel's position was the middle of its arc.

#include "obstacles/SpineTunnelBody.h"

class CArcTunnelBody final : public CSpineTunnelBody {
public:
    // The spine stays empty until the first RebuildArc.
    explicit CArcTunnelBody(CTunnel* owner) : CSpineTunnelBody(owner) {}

    EditLevel GetEditLevel() const override { return EditLevel::MoveAndRotate; }
    int GetHandleKind(int /*handle*/) const override { return 2; }
    // The bend angle as the dialog shows it: the arc's turn, negated and truncated.
    void PropertiesToDialog(CPipeTunnelDlg& dialog) const override;
    // A new arc about the old one's middle; the same length, diameter and angle again leave
    // the tunnel as it is.
    void PropertiesFromDialog(const CPipeTunnelDlg& dialog) override;
    // Not offered for this kind: each fails a check and changes nothing.
    void BeginHandleDrag(int handle) override;
    void EndHandleDrag() override;
    int Bend(int handle, CPoint point) override;
    // Reads a previous-format record, whose length and angle the tunnel has read into the
    // old fields; anything else fails a check.
    void Serialize(CArchive& archive) override;
    // From a bendable body its total turn, the entry kept in place; from any other kind only
    // the length and the diameter.
    void CopyFrom(const CTunnelBody& other) override;
    TunnelBodyKind GetKind() const override { return TunnelBodyKind::Arc; }

    // The one arc of the length, turning by the requested whole degrees (the dialog's sense:
    // the stored angle is its negative) within the bend limit either way. With `recentre` the
    // tunnel's placement is taken to be the arc's middle and is moved to its entry.
    void RebuildArc(int32_t requested, bool recentre);
};
