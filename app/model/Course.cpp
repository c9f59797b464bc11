/*
 * Holds the shapes as owned raw pointers in drawing order and relays change notices to the
 * registered listeners. Inserting hands a shape over, removing hands it back, and the destructor
 * deletes what remains.
 */
#include "model/Course.h"

#include "Check.h"
#include "model/Shape.h"
#include "model/SpecList.h"

#include <tuple>
#include <utility>

bool CCourse::CShapeOrder::operator()(const CShape* a, const CShape* b) const
{
    // Shapes equal in both count as duplicates, so neither value may change while a shape is in
    // the set.
    return std::tuple(a->GetCategory(), a->GetSerial()) < std::tuple(b->GetCategory(), b->GetSerial());
}

CCourse::CCourse() : m_specList(&::GetSpecList(0)) {}

CCourse::~CCourse()
{
    m_listeners.clear();
    // Emptied before the deletes, so code run by a shape's destructor finds no deleted shapes here
    // and, with the listeners gone, notifies nobody.
    const ShapeSet shapes = std::exchange(m_shapes, {});
    for (CShape* shape : shapes)
        delete shape;
}

void CCourse::SetRingSize(float width, float height)
{
    // NaN fails these comparisons too, so it is refused like 0.
    if (!ZCHECK(width > 0 && height > 0))
        return;
    m_width = width;
    m_height = height;
}

void CCourse::SetSpecList(int index)
{
    m_specList = &::GetSpecList(index);
}

void CCourse::Invalidate2D(uint32_t flags)
{
    for (CCourseListener* listener : m_listeners)
        listener->Invalidate2D(flags);
}

void CCourse::Invalidate3D(uint32_t flags)
{
    for (CCourseListener* listener : m_listeners)
        listener->Invalidate3D(flags);
}

void CCourse::SettingsChanged()
{
    for (CCourseListener* listener : m_listeners)
        listener->SettingsChanged();
}

void CCourse::StateChanged()
{
    for (CCourseListener* listener : m_listeners)
        listener->StateChanged();
}

void CCourse::InsertIntoShapeSet(CShape* shape)
{
    ZCHECK(shape && m_shapes.insert(shape).second);
}

void CCourse::RemoveFromShapeSet(CShape* shape)
{
    ZCHECK(shape && m_shapes.erase(shape) == 1);
}

DisplayState CCourse::ComparisonState(const CShape& /*shape*/, const CArchive* /*archive*/) const
{
    return DisplayState::Normal;
}
