/*
 * Merges shapes one at a time into per-part tallies, then rebuilds the offered parts and the
 * working colours from those tallies after each merge. Choices made later change the working
 * colours only; committing copies them to the committed set, and reverting copies them back. The
 * offered list points into the part map, so the two are cleared together.
 */
#include "shapes/ColorSet.h"

#include "Check.h"
#include "shapes/ShapeType.h"

#include <algorithm>

namespace {

int32_t PartCount(const CShapeType* kind)
{
    return static_cast<int32_t>(kind->GetPartColours().GetParts().size());
}

}

CColorSet::CColorSet(bool withSolidParts) : m_withSolidParts(withSolidParts)
{
    Reset();
}

void CColorSet::Reset()
{
    m_fewestParts = {};
    m_mostParts = {};
    m_variantOverride = -1;
    m_referenceKind = nullptr;
    m_workingColours.Clear();
    m_committedColours.Clear();
    m_allOfOneKind = true;
    m_parts.clear();
    m_shownParts.clear();
    m_shapeCount = 0;
}

void CColorSet::Add(const CShapeType* kind, int32_t variant, const CPartColours& colours)
{
    if (!ZCHECK(kind))
        return;
    ++m_shapeCount;
    for (const auto& [part, colour] : colours.GetParts()) {
        CPartEntry& entry = m_parts[part];
        entry.part = part;
        ++entry.shapeCount;
        // A linear search keeps the colours distinct and in order of first appearance, which is
        // the order GetColour's j follows.
        if (std::ranges::find(entry.colours, colour) == entry.colours.end())
            entry.colours.push_back(colour);
    }

    const int32_t parts = PartCount(kind);
    // Updates one end. The same kind with a second variant turns the variant to 0, and it stays 0
    // until another kind takes the end.
    const auto meet = [kind, variant](CKindEnd& end, bool replaces) {
        if (!end.kind || replaces)
            end = { kind, variant };
        else if (end.kind == kind && end.variant != variant)
            end.variant = 0;
    };
    // The comparisons are strict, so on a tie the kind met first stays. The null test must come
    // first because PartCount dereferences the kind.
    meet(m_fewestParts, m_fewestParts.kind && parts < PartCount(m_fewestParts.kind));
    meet(m_mostParts, m_mostParts.kind && parts > PartCount(m_mostParts.kind));

    // The reference kind is still the one from the previous merge, null for the first shape, so
    // this has to run before Recompute. Once false, the flag stays false until Reset.
    if (m_referenceKind && kind != m_referenceKind)
        m_allOfOneKind = false;
    Recompute();
}

// Needs at least one merged shape, since both ends' kinds are dereferenced. For example, parts {1,
// 2, 3} and {1, 2} make a union of 3, so the larger kind leads and all three are candidates; {1,
// 2, 3} and {1, 4} make 4, so the smaller kind leads and only part 1, which both shapes have,
// remains.
void CColorSet::Recompute()
{
    m_workingColours.Clear();
    m_shownParts.clear();

    // The kind with the most parts speaks for all when it has every part met.
    const bool mostCoversAll = PartCount(m_mostParts.kind) == static_cast<int32_t>(m_parts.size());
    m_referenceKind = mostCoversAll ? m_mostParts.kind : m_fewestParts.kind;
    for (const auto& [part, unused] : m_referenceKind->GetPartColours().GetParts()) {
        const auto found = m_parts.find(part);
        if (found == m_parts.end())
            continue;
        CPartEntry& entry = found->second;
        if (!mostCoversAll && entry.shapeCount != m_shapeCount)
            continue;
        if (part != CPartColours::kLinePart && !m_withSolidParts)
            continue;
        // Map entries keep their address when other parts are inserted, so these pointers stay
        // valid until Reset clears the map.
        m_shownParts.push_back(&entry);
        // A part with one colour, or one chosen, goes into every edited shape.
        const int32_t only = entry.chosen >= 0 ? entry.chosen : entry.colours.size() == 1 ? entry.colours.front() : -1;
        // A part with several colours and no choice is left out, so committing does not flatten
        // the shapes' differing colours.
        if (only >= 0) {
            m_workingColours.AddPart(part);
            m_workingColours.SetColourIndex(part, only);
        }
    }
    m_committedColours = m_workingColours;
}

CColorSet::CPartEntry* CColorSet::FindShown(int32_t i)
{
    if (!ZCHECK(i >= 0 && i < GetShownCount()))
        return nullptr;
    return m_shownParts[static_cast<size_t>(i)];
}

const CColorSet::CPartEntry* CColorSet::FindShown(int32_t i) const
{
    if (!ZCHECK(i >= 0 && i < GetShownCount()))
        return nullptr;
    return m_shownParts[static_cast<size_t>(i)];
}

int32_t CColorSet::GetColourCount(int32_t i) const
{
    const CPartEntry* entry = FindShown(i);
    if (!entry)
        return 0;
    return entry->chosen >= 0 ? 1 : static_cast<int32_t>(entry->colours.size());
}

int32_t CColorSet::GetPartId(int32_t i) const
{
    const CPartEntry* entry = FindShown(i);
    return entry ? entry->part : CPartColours::kLinePart;
}

int32_t CColorSet::GetColour(int32_t i, int32_t j) const
{
    const CPartEntry* entry = FindShown(i);
    if (!entry)
        return 0;
    if (entry->chosen >= 0)
        return entry->chosen;
    if (entry->colours.size() == 1)
        return entry->colours.front();
    if (!ZCHECK(j >= 0 && static_cast<size_t>(j) < entry->colours.size()))
        return 0;
    return entry->colours[static_cast<size_t>(j)];
}

void CColorSet::SetColour(int32_t i, int32_t colour)
{
    CPartEntry* entry = FindShown(i);
    if (!entry)
        return;
    // A part whose shapes disagree is not yet among the working colours, so it is added before its
    // colour is set.
    if (!m_workingColours.HasPart(entry->part))
        m_workingColours.AddPart(entry->part);
    m_workingColours.SetColourIndex(entry->part, colour);
    entry->chosen = colour;
}

int32_t CColorSet::GetVariant() const
{
    if (m_variantOverride >= 0)
        return m_variantOverride;
    return m_referenceKind && m_referenceKind == m_mostParts.kind ? m_mostParts.variant : m_fewestParts.variant;
}

// With colours {3, 5} and 7 chosen, the list becomes {7}: GetColourCount gives 1 both before and
// after, but a later Revert no longer brings 3 and 5 back.
void CColorSet::Commit()
{
    m_committedColours = m_workingColours;
    for (CPartEntry* entry : m_shownParts) {
        if (entry->chosen < 0)
            continue;
        entry->colours = { entry->chosen };
        entry->chosen = -1;
    }
}

// The colour lists are untouched by a choice, so clearing it offers the original distinct colours
// again.
void CColorSet::Revert()
{
    m_workingColours = m_committedColours;
    for (CPartEntry* entry : m_shownParts)
        entry->chosen = -1;
}

void CColorSet::StoreAsDefaults() const
{
    if (!m_allOfOneKind || !m_referenceKind || !m_referenceKind->HasTypeId())
        return;
    const std::wstring prefix = m_referenceKind->GetPrefPrefix();
    CPartColours defaults = m_referenceKind->GetPartColours();
    // The remembered colours are loaded before the overlay so that parts absent from the working
    // colours, such as solid parts that were not offered, keep their remembered colour when
    // everything is saved.
    defaults.LoadFromPrefs(prefix);
    for (const auto& [part, colour] : m_workingColours.GetParts()) {
        if (defaults.HasPart(part))
            defaults.SetColourIndex(part, colour);
    }
    defaults.SaveToPrefs(prefix);
}
