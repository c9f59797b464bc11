#pragma once
// The device that paints nothing and only measures: a drawable drawn into it grows its own
// bounds by every path, primitive and text box. One instance serves the process, and a cache
// of extents keyed by the drawables' keys makes measuring the same drawing again cheap.

#include "BoundingBox.h"
#include "Graphics.h"

class CMeasureGraphics final : public CGraphics {
public:
    static CMeasureGraphics& GetObject();

    // Sets the drawable's bounds, from the cache when a drawable of the same key is held there
    // still: each key has a set of a few extents, and a new one puts out the least recent.
    void MeasureSubshape(const CSubshape* drawable);
    // The bounds the drawable's drawing gives now, drawn afresh with every drawable in it
    // whatever the cache holds, and left out of the cache: a check that keys tell drawings
    // apart. The drawable keeps its own bounds.
    CBoundingBox MeasureAfresh(const CSubshape* drawable);
    // Gives every slot of the cache room for a key of `length` bytes, so that measuring a new
    // drawing later allocates only for a key longer than its slot held: a fuzz program, which
    // takes an input that leaves more blocks than it freed for a leak, calls it once first.
    static void ReserveCacheKeys(size_t length);
    // Forgets every extent the cache holds, as in a process that has measured nothing: a
    // benchmark that opens one file again and again times each open as the first.
    static void ForgetCachedExtents();

    void DrawText(const std::wstring& text, CPoint position) override;
    void BeginPrimitive(int kind, bool flip, int n) override;
    void AddVertex(float x, float y, float z) override;
    void EndPrimitive() override;
    void Subshape(const CSubshape* drawable, SubshapeTransform mode, int tag) override;

protected:
    void BeginPathImpl(bool stroke, bool fill) override;
    void MoveToImpl(CPoint p) override;
    void LineToImpl(CPoint p) override;
    void CurveToImpl(const CPoint curve[4]) override;
    void ClosePathImpl() override {}
    void EndPathImpl() override;
    bool SkipsDashes() const override { return true; }

private:
    CMeasureGraphics() = default;

    void IncludePathPoint(CPoint p);
    // A box in the drawing's own coordinates, placed by the current transform.
    void AddToTarget(const CBox& box);

    const CSubshape* m_target { nullptr };
    bool m_afresh { false };
    CRect m_pathRect;
    bool m_pathHasPoints { false };
    CBox m_primitiveBox;
    bool m_primitiveHasPoints { false };
};
