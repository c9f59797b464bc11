#pragma once
// The shapes of a course that took a portal, for the portal searches: in the course's drawing
// order, and filed by the squares of a grid their portals' reach (CShape::GetPortalReach) meets,
// so that a search near a point looks only at the shapes around it; filing measures no model. A
// shape whose bounds changed is filed anew at the next search. The squares where shapes came,
// went or moved are noted until the changes are forgotten; until then at first, every square
// counts as changed.

#include "Geometry.h"

#include <cstdint>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CShape;

class CPortalIndex {
public:
    // The course's drawing order.
    struct COrder {
        bool operator()(const CShape* a, const CShape* b) const;
    };
    using ShapeSet = std::set<CShape*, COrder>;

    // A shape of the course's set that took a portal; one already held stays as it is.
    void Add(CShape* shape);
    void Remove(CShape* shape);
    // Remove for every shape held but these, which stay held; for when few stay.
    void KeepOnly(const std::vector<CShape*>& shapes);
    void Clear();
    // Room for that many shapes, so that a course read whole fills the index without growing it.
    void Reserve(size_t count);
    // Whether the shape is held, by address.
    bool Holds(const CShape* shape) const;
    // The shape's bounds may have changed.
    void NoteMoved(CShape* shape);
    // Files the shape, just added and built, now rather than at the next search, while what it
    // is made of is still in the cache: a large course read whole would be read again for it.
    // Only while every square counts as changed, so that filing early notes nothing.
    void FileAdded(const CShape* shape);

    const ShapeSet& GetShapes() const { return m_shapes; }
    // The shapes whose portals' reach meets the rectangle (touching counts), in drawing order.
    std::vector<const CShape*> ShapesNear(const CRect& rect);
    // Whether a shape came, went or moved where its portals' reach met the rectangle, before
    // or after, since the changes were last forgotten.
    bool ChangedNear(const CRect& rect);
    void ForgetChanges();

private:
    // The squares a rectangle reaches into, both ends included; `wide` when it reaches into
    // too many, or its bounds are not numbers, to be filed by square.
    struct CSquares {
        int32_t x0 { 0 };
        int32_t y0 { 0 };
        int32_t x1 { 0 };
        int32_t y1 { 0 };
        bool wide { false };
    };

    // What is known of a held shape: where it is filed, once it is.
    struct CEntry {
        CSquares squares;
        bool filed { false };
        bool moved { true };
    };

    static CSquares SquaresOf(const CRect& rect);
    static int64_t SquareKey(int32_t x, int32_t y);
    void File(const CShape* shape, CEntry& entry);
    void Unfile(const CShape* shape, CEntry& entry);
    void DropStaleMoved();
    void FileMoved();
    void NoteChanged(const CSquares& squares);
    // The shape's squares as last filed, as changed.
    void NoteFiledChanged(const CEntry& entry);

    ShapeSet m_shapes;
    // The shapes of m_shapes by address, one node each: a look-up in the order would read
    // shapes all over a large course.
    std::unordered_map<const CShape*, CEntry> m_held;
    // The shapes to file anew at the next search; those no longer held or already filed anew
    // (their entry says not moved) are passed over.
    std::vector<const CShape*> m_moved;
    std::unordered_map<int64_t, std::vector<const CShape*>> m_squares;
    std::vector<const CShape*> m_wide;
    std::unordered_set<int64_t> m_changedSquares;
    bool m_allChanged { true };
};
