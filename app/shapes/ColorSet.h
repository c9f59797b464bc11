#pragma once
// The part colours of the shapes being coloured, merged: which parts to offer, the distinct
// palette indices the shapes use for each offered part, the user's choice per part, and the
// one CPartColours that goes into every edited shape. For a creation template it holds the
// kind's remembered colours, which it can write back as the kind's defaults.
//
// The offered parts follow the part order of a reference kind: the kind with the most parts
// when its parts cover every part met (a part is offered when any shape has it), else the
// kind with the fewest (a part is offered only when every shape has it). Parts other than
// the line part show only in 3D and are offered only when the set is made for 3D colours.

#include "colours/PartColours.h"

#include <cstdint>
#include <map>
#include <vector>

class CShapeType;

class CColorSet {
public:
    // `withSolidParts`: the parts other than the line part are offered (an accelerated
    // graphics system shows them).
    explicit CColorSet(bool withSolidParts);

    // Empty again, as made.
    void Reset();
    // Merges one shape: its kind, its variant and its part colours. A null kind fails a check
    // and merges nothing.
    void Add(const CShapeType* kind, int32_t variant, const CPartColours& colours);

    int32_t GetShownCount() const { return static_cast<int32_t>(m_shownParts.size()); }
    // The part id of the offered part; a part outside fails a check and gives the line part.
    int32_t GetPartId(int32_t i) const;
    // 1 when the offered part has a chosen colour, else the number of its distinct colours.
    // A part outside the offered ones fails a check and gives 0.
    int32_t GetColourCount(int32_t i) const;
    // The chosen colour of the offered part, or its only colour, whatever j is; else its j-th
    // distinct colour. A part or colour outside fails a check and gives 0.
    int32_t GetColour(int32_t i, int32_t j) const;
    // The user's choice for the offered part; it goes into the working colours at once. A
    // part outside fails a check.
    void SetColour(int32_t i, int32_t colour);

    // The variant forced by the dialog when it is 0 or more; else that of the reference kind's
    // shapes (0 once they differ).
    int32_t GetVariant() const;
    // -1: none.
    void SetVariantOverride(int32_t variant) { m_variantOverride = variant; }

    // The working colours become the committed ones; each chosen colour becomes its part's
    // only colour and the choice is cleared.
    void Commit();
    // The working colours go back to the committed ones; every choice is cleared.
    void Revert();
    // With every shape of one kind: the kind's default colours, overlaid with its remembered
    // ones and then with the working colours, become its remembered colours.
    void StoreAsDefaults() const;

    const CShapeType* GetReferenceKind() const { return m_referenceKind; }
    bool IsAllOfOneKind() const { return m_allOfOneKind; }
    int32_t GetShapeCount() const { return m_shapeCount; }
    const CPartColours& GetWorkingColours() const { return m_workingColours; }
    // What the edited shapes take: every part in it replaces that part's colour.
    const CPartColours& GetCommittedColours() const { return m_committedColours; }

private:
    struct CPartEntry {
        int32_t part { 0 };
        // Shapes that have the part.
        int32_t shapeCount { 0 };
        // In order of first appearance.
        std::vector<int32_t> colours;
        // -1: none.
        int32_t chosen { -1 };
    };

    // One end of the kinds met: the one with the fewest or the most parts, first met.
    struct CKindEnd {
        const CShapeType* kind { nullptr };
        int32_t variant { 0 };
    };

    void Recompute();
    // Null, after a failed check, for a part outside the offered ones.
    CPartEntry* FindShown(int32_t i);
    const CPartEntry* FindShown(int32_t i) const;

    bool m_withSolidParts { false };
    CKindEnd m_fewestParts;
    CKindEnd m_mostParts;
    int32_t m_variantOverride { -1 };
    const CShapeType* m_referenceKind { nullptr };
    CPartColours m_workingColours;
    CPartColours m_committedColours;
    bool m_allOfOneKind { true };
    // Every part met in any shape.
    std::map<int32_t, CPartEntry> m_parts;
    // The offered parts, in the reference kind's order.
    std::vector<CPartEntry*> m_shownParts;
    int32_t m_shapeCount { 0 };
};
