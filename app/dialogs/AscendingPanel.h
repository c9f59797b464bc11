#pragma once
// The jump dialog's panel of the ascending flag: one check box fed by every shape shown,
// mixed when they differ.

class CAscendingPanel {
public:
    // The first flag fed sets the box; a later different one makes it mixed.
    void SetAscending(bool ascending);

    bool IsMixed() const { return m_mixed; }
    // The box's flag. Asking while it is mixed is a failed check and gives false.
    bool GetAscending() const;

private:
    bool m_fed { false };
    bool m_ascending { false };
    bool m_mixed { false };
};
