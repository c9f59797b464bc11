#pragma once
// A recording device that also notes where each sub-shape was drawn: its key and the
// device's translation and rotation at the call.

#include "RecordingGraphics.h"

#include <functional>
#include <string>
#include <vector>

class CPlacementRecorder : public CRecordingGraphics {
public:
    struct CPlacement {
        std::string key;
        CVector3 at;
        // Degrees about z, when known.
        float rotation { 0 };
    };

    void Subshape(const CSubshape* drawable, SubshapeTransform mode, int tag) override
    {
        if (drawable)
            m_placements.push_back({ drawable->GetKey(), GetTransform().GetTranslation(), GetTransform().GetRotation() });
        CRecordingGraphics::Subshape(drawable, mode, tag);
    }

    std::vector<CPlacement> m_placements;
};

// What a drawing placed, looked up by key.
struct CPlacements {
    // Where the drawables with that key went, in order.
    std::vector<CVector3> PlacementsOf(const CSubshape& drawable) const
    {
        std::vector<CVector3> at;
        for (const CPlacementRecorder::CPlacement& placement : all)
            if (placement.key == drawable.GetKey())
                at.push_back(placement.at);
        return at;
    }

    std::vector<CPlacementRecorder::CPlacement> all;
};

inline CPlacements Placed(const std::function<void(CGraphics*)>& draw)
{
    CPlacementRecorder recorder;
    draw(&recorder);
    return { recorder.m_placements };
}
