// What the pipe tunnel's bodies share: the length label.

#include "Color.h"
#include "Preferences.h"
#include "RecordingGraphics.h"
#include "TunnelFixtures.h"
#include "paths/TextLabel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A device that keeps the fill colour of every path a text label draws.
class CLabelFillRecorder final : public CRecordingGraphics {
public:
    void Subshape(const CSubshape* drawable, SubshapeTransform mode, int tag) override
    {
        const bool wasInLabel = m_inLabel;
        m_inLabel = m_inLabel || dynamic_cast<const CTextLabel*>(drawable);
        CRecordingGraphics::Subshape(drawable, mode, tag);
        m_inLabel = wasInLabel;
    }

    std::vector<CColor> m_labelFills;

protected:
    void EndPathImpl() override
    {
        if (m_inLabel && IsFilling())
            m_labelFills.push_back(GetState().m_fillColor);
        CRecordingGraphics::EndPathImpl();
    }

private:
    bool m_inLabel { false };
};

// The label stands on the tunnel's wall line, which its box must not hide: the box is clear,
// the text alone shows. Each body kind draws it.
TEST(TunnelBodyTest, LengthLabelHasAClearBox)
{
    SetPrefInt(L"PrefShowTunnelLength", 1);
    for (const TunnelBodyKind kind : { TunnelBodyKind::Bend, TunnelBodyKind::Arc, TunnelBodyKind::Section }) {
        CCourse course;
        const auto tunnel = MakePipeTunnel(course, { kind, 1800, kind == TunnelBodyKind::Arc ? 90 : 4 });
        ASSERT_NE(tunnel, nullptr);
        CLabelFillRecorder graphics;
        tunnel->PrepareDrawingStyle(&graphics);
        tunnel->Describe2D(&graphics);
        ASSERT_EQ(graphics.m_texts.size(), 1u) << static_cast<int>(kind);
        ASSERT_FALSE(graphics.m_labelFills.empty()) << static_cast<int>(kind);
        for (const CColor fill : graphics.m_labelFills)
            EXPECT_EQ(ColorAlpha(fill), 0u) << static_cast<int>(kind);
    }
}

}
