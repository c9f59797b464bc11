#pragma once
// The jump dialog's panel of the tire jump: the frame width and the tire diameter, in tenths
// of an inch, each a field fed by every shape shown. A field that is not above 0 is empty,
// as it is when the shapes differ.

class CTirePanel {
public:
    // The first value fed fills the field; a later different one empties it.
    void SetWidth(float width) { m_width.Feed(width); }
    void SetTireDiameter(float diameter) { m_tireDiameter.Feed(diameter); }

    bool HasWidth() const { return m_width.value > 0; }
    bool HasTireDiameter() const { return m_tireDiameter.value > 0; }
    // The field's value. Asking while it is empty is a failed check and gives 0.
    float GetWidth() const { return m_width.Read(); }
    float GetTireDiameter() const { return m_tireDiameter.Read(); }

private:
    struct CField {
        void Feed(float fedValue);
        float Read() const;

        bool fed { false };
        float value { 0 };
    };

    CField m_width;
    CField m_tireDiameter;
};
