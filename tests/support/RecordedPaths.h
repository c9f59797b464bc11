#pragma once
// The paths a recording device was given, parsed back from its log: each with whether it was
// stroked and filled, its subpaths' points (a curve gives its end point) and the drawing
// state at its end.

#include "RecordingGraphics.h"

#include <algorithm>
#include <string>
#include <vector>

struct CLoggedPath {
    bool stroke { false };
    bool fill { false };
    std::vector<std::vector<CPoint>> subpaths;
    CDrawingState state;

    // The bounds of one subpath, or of all with -1.
    CRect Bounds(int subpath = -1) const
    {
        CRect box { 1e9f, 1e9f, -1e9f, -1e9f };
        for (size_t i = 0; i < subpaths.size(); ++i)
            if (subpath < 0 || static_cast<size_t>(subpath) == i)
                for (const CPoint& p : subpaths[i])
                    box = CRect(std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y));
        return box;
    }
};

inline std::vector<CLoggedPath> RecordedPaths(const CRecordingGraphics& graphics)
{
    std::vector<CLoggedPath> paths;
    size_t ended = 0;
    for (const std::string& call : graphics.m_calls) {
        if (call.starts_with("BeginPath(")) {
            CLoggedPath path;
            path.stroke = call[10] == '1';
            path.fill = call[12] == '1';
            paths.push_back(path);
        } else if (paths.empty()) {
            continue;
        } else if (call.starts_with("MoveTo")) {
            paths.back().subpaths.push_back({ LoggedPoint(call) });
        } else if (call.starts_with("LineTo") && !paths.back().subpaths.empty()) {
            paths.back().subpaths.back().push_back(LoggedPoint(call));
        } else if (call.starts_with("CurveTo") && !paths.back().subpaths.empty()) {
            // The end point, the last of the four.
            const size_t last = call.rfind(' ');
            paths.back().subpaths.back().push_back(LoggedPoint("(" + call.substr(last + 1)));
        } else if (call == "EndPath" && ended < graphics.m_pathStates.size()) {
            paths.back().state = graphics.m_pathStates[ended++];
        }
    }
    return paths;
}
