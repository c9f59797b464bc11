#include "course/PortalIndex.h"

#include "course/Course.h"
#include "shapes/Shape.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>
#include <utility>

namespace {

// About a jump's width: a search around a line's end reaches into a square or four.
constexpr float kSquareSize = 1000;
// Squares beyond the largest course and its margins are held at the last ones, so that the
// keys stay small; what lies beyond shares those squares.
constexpr float kLastSquare = 64;
constexpr int64_t kMostSquares = 256;

int32_t SquareAt(float coordinate)
{
    return static_cast<int32_t>(std::clamp(std::floor(coordinate / kSquareSize), -kLastSquare, kLastSquare));
}

// The shapes without repeats, in the course's drawing order. Each shape is asked its place in
// the order once, not at every comparison.
std::vector<const CShape*> InDrawingOrder(std::vector<const CShape*> shapes)
{
    // Most searches near a line's end or a path's point meet one shape or none.
    if (shapes.size() < 2)
        return shapes;
    std::vector<std::tuple<ShapeCategory, uint32_t, const CShape*>> placed;
    placed.reserve(shapes.size());
    for (const CShape* shape : shapes)
        placed.emplace_back(shape->GetCategory(), shape->GetSerial(), shape);
    std::ranges::sort(placed);
    std::vector<const CShape*> ordered;
    ordered.reserve(placed.size());
    for (const auto& [category, serial, shape] : placed) {
        if (ordered.empty() || ordered.back() != shape)
            ordered.push_back(shape);
    }
    return ordered;
}

}

bool CPortalIndex::COrder::operator()(const CShape* a, const CShape* b) const
{
    return CCourse::CShapeOrder {}(a, b);
}

void CPortalIndex::Add(CShape* shape)
{
    if (Holds(shape))
        return;
    // Shapes mostly come in the course's order, as a body holds them, so the end is tried first.
    const size_t before = m_shapes.size();
    m_shapes.insert(m_shapes.end(), shape);
    if (m_shapes.size() == before)
        return;
    m_held.emplace(shape, CEntry {});
    // Shapes that come and go between searches leave their notes behind.
    if (m_moved.size() > 2 * m_held.size() + 64)
        DropStaleMoved();
    m_moved.push_back(shape);
}

void CPortalIndex::Remove(CShape* shape)
{
    const auto held = m_held.find(shape);
    if (held == m_held.end())
        return;
    NoteFiledChanged(held->second);
    m_shapes.erase(shape);
    Unfile(shape, held->second);
    m_held.erase(held);
}

void CPortalIndex::KeepOnly(const std::vector<CShape*>& shapes)
{
    std::vector<CShape*> staying;
    for (CShape* shape : shapes) {
        if (Holds(shape))
            staying.push_back(shape);
    }
    if (staying.size() == m_held.size())
        return;
    // Those that stay are filed anew at the next search.
    Clear();
    m_allChanged = true;
    for (CShape* shape : staying)
        Add(shape);
}

void CPortalIndex::Clear()
{
    m_shapes.clear();
    m_held.clear();
    m_moved.clear();
    m_squares.clear();
    m_wide.clear();
    m_allChanged = true;
}

void CPortalIndex::Reserve(size_t count)
{
    m_held.reserve(count);
    m_moved.reserve(count);
}

bool CPortalIndex::Holds(const CShape* shape) const
{
    return m_held.contains(shape);
}

void CPortalIndex::NoteMoved(CShape* shape)
{
    const auto held = m_held.find(shape);
    if (held == m_held.end())
        return;
    NoteFiledChanged(held->second);
    if (std::exchange(held->second.moved, true))
        return;
    m_moved.push_back(shape);
}

void CPortalIndex::FileAdded(const CShape* shape)
{
    if (!m_allChanged)
        return;
    const auto held = m_held.find(shape);
    if (held == m_held.end() || !std::exchange(held->second.moved, false))
        return;
    Unfile(shape, held->second);
    File(shape, held->second);
    // Its note, the last one taken, is no longer needed.
    if (!m_moved.empty() && m_moved.back() == shape)
        m_moved.pop_back();
}

bool CPortalIndex::ChangedNear(const CRect& rect)
{
    FileMoved();
    if (m_allChanged)
        return true;
    const CSquares squares = SquaresOf(rect);
    if (squares.wide)
        return !m_changedSquares.empty();
    for (int32_t x = squares.x0; x <= squares.x1; ++x)
        for (int32_t y = squares.y0; y <= squares.y1; ++y)
            if (m_changedSquares.contains(SquareKey(x, y)))
                return true;
    return false;
}

void CPortalIndex::ForgetChanges()
{
    FileMoved();
    m_changedSquares.clear();
    m_allChanged = false;
}

std::vector<const CShape*> CPortalIndex::ShapesNear(const CRect& rect)
{
    FileMoved();
    const auto meets = [&rect](const CShape* shape) {
        const CRect bounds = shape->GetPortalReach();
        return bounds.x0 <= rect.x1 && rect.x0 <= bounds.x1 && bounds.y0 <= rect.y1 && rect.y0 <= bounds.y1;
    };
    std::vector<const CShape*> near;
    const CSquares squares = SquaresOf(rect);
    if (squares.wide) {
        std::ranges::copy_if(m_shapes, std::back_inserter(near), meets);
        return near;
    }
    std::ranges::copy_if(m_wide, std::back_inserter(near), meets);
    for (int32_t x = squares.x0; x <= squares.x1; ++x) {
        for (int32_t y = squares.y0; y <= squares.y1; ++y) {
            const auto square = m_squares.find(SquareKey(x, y));
            if (square != m_squares.end())
                std::ranges::copy_if(square->second, std::back_inserter(near), meets);
        }
    }
    return InDrawingOrder(std::move(near));
}

CPortalIndex::CSquares CPortalIndex::SquaresOf(const CRect& rect)
{
    if (!std::isfinite(rect.x0) || !std::isfinite(rect.y0) || !std::isfinite(rect.x1) || !std::isfinite(rect.y1))
        return { .wide = true };
    const CSquares squares { SquareAt(rect.x0), SquareAt(rect.y0), SquareAt(rect.x1), SquareAt(rect.y1) };
    const int64_t count = (int64_t { squares.x1 } - squares.x0 + 1) * (int64_t { squares.y1 } - squares.y0 + 1);
    if (count <= 0 || count > kMostSquares)
        return { .wide = true };
    return squares;
}

int64_t CPortalIndex::SquareKey(int32_t x, int32_t y)
{
    return (int64_t { x } << 32) ^ static_cast<uint32_t>(y);
}

void CPortalIndex::File(const CShape* shape, CEntry& entry)
{
    const CSquares squares = SquaresOf(shape->GetPortalReach());
    entry.squares = squares;
    entry.filed = true;
    if (squares.wide) {
        m_wide.push_back(shape);
        return;
    }
    for (int32_t x = squares.x0; x <= squares.x1; ++x)
        for (int32_t y = squares.y0; y <= squares.y1; ++y)
            m_squares[SquareKey(x, y)].push_back(shape);
}

void CPortalIndex::Unfile(const CShape* shape, CEntry& entry)
{
    if (!std::exchange(entry.filed, false))
        return;
    const CSquares squares = entry.squares;
    if (squares.wide) {
        std::erase(m_wide, shape);
        return;
    }
    for (int32_t x = squares.x0; x <= squares.x1; ++x) {
        for (int32_t y = squares.y0; y <= squares.y1; ++y) {
            const auto square = m_squares.find(SquareKey(x, y));
            if (square == m_squares.end())
                continue;
            std::erase(square->second, shape);
            if (square->second.empty())
                m_squares.erase(square);
        }
    }
}

void CPortalIndex::DropStaleMoved()
{
    std::vector<const CShape*> moved;
    for (const CShape* shape : m_moved) {
        const auto held = m_held.find(shape);
        // Each kept once: its mark is lifted while the notes are sorted out.
        if (held != m_held.end() && std::exchange(held->second.moved, false))
            moved.push_back(shape);
    }
    for (const CShape* shape : moved)
        m_held.find(shape)->second.moved = true;
    m_moved = std::move(moved);
}

void CPortalIndex::FileMoved()
{
    // Clearing the set clears its buckets, as many as a whole course's shapes once needed.
    if (m_moved.empty())
        return;
    for (const CShape* shape : m_moved) {
        const auto held = m_held.find(shape);
        if (held == m_held.end() || !std::exchange(held->second.moved, false))
            continue;
        Unfile(shape, held->second);
        File(shape, held->second);
        NoteFiledChanged(held->second);
    }
    m_moved.clear();
}

void CPortalIndex::NoteChanged(const CSquares& squares)
{
    if (m_allChanged)
        return;
    if (squares.wide) {
        m_allChanged = true;
        return;
    }
    for (int32_t x = squares.x0; x <= squares.x1; ++x)
        for (int32_t y = squares.y0; y <= squares.y1; ++y)
            m_changedSquares.insert(SquareKey(x, y));
}

void CPortalIndex::NoteFiledChanged(const CEntry& entry)
{
    if (entry.filed)
        NoteChanged(entry.squares);
}
