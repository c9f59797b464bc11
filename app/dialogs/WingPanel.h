#pragma once
// The jump dialog's panel of the bar jumps: the post width, the winged box and the wing
// width, in tenths of an inch, each fed by every shape shown. A width field that is not above
// 0 is empty, as it is when the shapes differ; the box has a mixed state of its own.

class CWingPanel {
public:
    // The first value fed fills a field; a later different one empties it (or makes the box
    // mixed). A width of 0 fails a check and is fed all the same.
    void SetPostWidth(float postWidth);
    void SetWinged(bool winged);
    void SetWingWidth(float wingWidth);

    bool HasPostWidth() const { return m_postWidth > 0; }
    bool HasWingWidth() const { return m_wingWidth > 0; }
    bool IsWingedMixed() const { return m_wingedMixed; }
    // The field's value, or the box's flag. Asking while it is empty or mixed is a failed
    // check and gives 0 (false).
    float GetPostWidth() const;
    bool GetWinged() const;
    float GetWingWidth() const;

private:
    bool m_postWidthFed { false };
    float m_postWidth { 0 };
    bool m_wingedFed { false };
    bool m_winged { false };
    bool m_wingedMixed { false };
    bool m_wingWidthFed { false };
    float m_wingWidth { 0 };
};
