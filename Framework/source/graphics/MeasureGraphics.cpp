#include "MeasureGraphics.h"

#include "BoundingBox.h"
#include "Check.h"
#include "Subshape.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>

namespace {

// Set-associative: a drawing measured again soon after finds its extent though other drawings
// came between, where one slot a key let two keys of one slot put each other out again and again.
constexpr size_t kExtentSets = 4096;
constexpr size_t kExtentWays = 4;

struct CExtent {
    std::string key;
    CBoundingBox bounds;
};

// The keys' hashes and when each extent was last measured or found (a miss puts out the least
// recent) lie apart from the extents, so that a probe reads one cache line and the extent whose
// hash matches.
struct CExtentSet {
    std::array<size_t, kExtentWays> hashes {};
    std::array<uint32_t, kExtentWays> used {};
    std::array<CExtent, kExtentWays> extents;
};

std::array<CExtentSet, kExtentSets>& GetExtentCache()
{
    static const auto cache = std::make_unique<std::array<CExtentSet, kExtentSets>>();
    return *cache;
}

uint32_t g_extentClock = 0;

}

CMeasureGraphics& CMeasureGraphics::GetObject()
{
    static CMeasureGraphics device;
    return device;
}

void CMeasureGraphics::MeasureSubshape(const CSubshape* drawable)
{
    if (!ZCHECK(drawable))
        return;
    const std::string& key = drawable->GetKey();
    const size_t hash = std::hash<std::string> {}(key);
    CExtentSet& set = GetExtentCache()[hash % kExtentSets];
    if (!m_afresh) {
        for (size_t way = 0; way < kExtentWays; ++way) {
            if (set.hashes[way] == hash && set.extents[way].key == key) {
                set.used[way] = ++g_extentClock;
                drawable->GetBounds() = set.extents[way].bounds;
                return;
            }
        }
    }

    // Drawn into this device from the default state, the drawable grows its own bounds.
    const CSubshape* savedTarget = m_target;
    m_target = drawable;
    drawable->GetBounds() = CBoundingBox();
    PushState();
    ResetDrawingState(CVector3 {});
    drawable->Draw(this);
    PopState();
    m_target = savedTarget;

    if (m_afresh)
        return;
    // The drawing may have measured others into the set meanwhile.
    const auto way = static_cast<size_t>(std::ranges::min_element(set.used) - set.used.begin());
    set.hashes[way] = hash;
    set.used[way] = ++g_extentClock;
    set.extents[way].key = key;
    set.extents[way].bounds = drawable->GetBounds();
}

CBoundingBox CMeasureGraphics::MeasureAfresh(const CSubshape* drawable)
{
    if (!ZCHECK(drawable))
        return {};
    const CBoundingBox own = drawable->GetBounds();
    const bool savedAfresh = m_afresh;
    m_afresh = true;
    MeasureSubshape(drawable);
    m_afresh = savedAfresh;
    const CBoundingBox fresh = drawable->GetBounds();
    drawable->GetBounds() = own;
    return fresh;
}

void CMeasureGraphics::ReserveCacheKeys(size_t length)
{
    for (CExtentSet& set : GetExtentCache())
        for (CExtent& extent : set.extents)
            extent.key.reserve(length);
}

void CMeasureGraphics::ForgetCachedExtents()
{
    for (CExtentSet& set : GetExtentCache())
        set = {};
}

void CMeasureGraphics::AddToTarget(const CBox& box)
{
    if (m_target)
        m_target->GetBounds().AddBox(GetState().m_transform.ApplyToBox(box));
}

void CMeasureGraphics::DrawText(const std::wstring& text, CPoint position)
{
    CRect box;
    LayoutText(text, position, &box, nullptr);
    const float z = GetState().m_textZ;
    AddToTarget(CBox(box.x0, box.x1, -box.y1, -box.y0, z, z));
}

void CMeasureGraphics::BeginPrimitive(int /*kind*/, bool /*flip*/, int /*n*/)
{
    m_primitiveHasPoints = false;
}

void CMeasureGraphics::AddVertex(float x, float y, float z)
{
    const CVector3 p = GetState().m_transform.Apply({ x, y, z });
    if (m_primitiveHasPoints)
        m_primitiveBox.Include(p);
    else
        m_primitiveBox = CBox(p);
    m_primitiveHasPoints = true;
}

void CMeasureGraphics::EndPrimitive()
{
    // The vertices were placed as they came.
    if (m_target && m_primitiveHasPoints)
        m_target->GetBounds().AddBox(m_primitiveBox);
    m_primitiveHasPoints = false;
}

void CMeasureGraphics::Subshape(const CSubshape* drawable, SubshapeTransform mode, int /*tag*/)
{
    if (!ZCHECK(drawable))
        return;
    MeasureSubshape(drawable);
    if (m_target)
        m_target->GetBounds().Transform(drawable->GetBounds(), GetState().m_transform, mode);
}

void CMeasureGraphics::BeginPathImpl(bool /*stroke*/, bool /*fill*/)
{
    m_pathHasPoints = false;
}

void CMeasureGraphics::IncludePathPoint(CPoint p)
{
    if (m_pathHasPoints)
        m_pathRect.Include(p);
    else
        m_pathRect = CRect(p.x, p.y, p.x, p.y);
    m_pathHasPoints = true;
}

void CMeasureGraphics::MoveToImpl(CPoint p)
{
    IncludePathPoint(p);
}

void CMeasureGraphics::LineToImpl(CPoint p)
{
    ZCHECK(m_pathHasPoints);
    IncludePathPoint(p);
}

void CMeasureGraphics::CurveToImpl(const CPoint curve[4])
{
    for (int i = 1; i < 4; ++i)
        IncludePathPoint(curve[i]);
}

void CMeasureGraphics::EndPathImpl()
{
    if (!m_pathHasPoints)
        return;
    const CRect& r = m_pathRect;
    if (IsFilling()) {
        const float z = GetState().m_fillZ;
        AddToTarget(CBox(r.x0, r.x1, -r.y1, -r.y0, z, z));
    }
    if (IsStroking()) {
        const float w = GetState().m_lineWidth;
        const float z = GetState().m_strokeZ;
        AddToTarget(CBox(r.x0 - w, r.x1 + w, -r.y1 - w, -r.y0 + w, z, z));
    }
    m_pathHasPoints = false;
}
