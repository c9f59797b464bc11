#pragma once
// The document of one course: the ring, the organisation rules in force and the shapes placed
// on it. It owns its shapes and is the one object through which they report changes to the
// windows that show the course.

#include "model/CourseListener.h"

#include <cstdint>
#include <set>
#include <vector>

class CArchive;
class CShape;
class CSpecList;
enum class DisplayState : int32_t;

class CCourse : public CCourseListener {
public:
    // Drawing order: category ascending, then serial ascending.
    struct CShapeOrder {
        bool operator()(const CShape* a, const CShape* b) const;
    };
    using ShapeSet = std::set<CShape*, CShapeOrder>;

    // An empty ring of 14400 by 12000 units in US units, under the generic organisation list.
    CCourse();
    // Deletes every shape; listeners are not told.
    ~CCourse();
    CCourse(const CCourse&) = delete;
    CCourse& operator=(const CCourse&) = delete;

    float GetWidth() const { return m_width; }
    float GetHeight() const { return m_height; }
    // Both must be above 0 (a failed check otherwise, and the ring stays as it was).
    void SetRingSize(float width, float height);
    bool IsMetric() const { return m_metric; }
    void SetMetric(bool metric) { m_metric = metric; }
    const CSpecList& GetSpecList() const { return *m_specList; }
    // An index outside 0 to 18 gives the generic list.
    void SetSpecList(int index);

    // The listeners are not owned; a listener removes itself before it goes away.
    void AddListener(CCourseListener* listener) { m_listeners.insert(listener); }
    void RemoveListener(CCourseListener* listener) { m_listeners.erase(listener); }
    // Passed on to every listener in the set's order.
    void Invalidate2D(uint32_t flags) override;
    void Invalidate3D(uint32_t flags) override;
    void SettingsChanged() override;
    void StateChanged() override;

    const ShapeSet& GetShapes() const { return m_shapes; }
    // The set takes ownership of the shape; a shape already in it fails a check.
    void InsertIntoShapeSet(CShape* shape);
    // Gives the shape back to the caller, who owns it from then on; a shape not in the set
    // fails a check.
    void RemoveFromShapeSet(CShape* shape);

    // The display state the shape has against the comparison shapes of this course; the
    // archive (or null) decides the type ids compared. The course holds no comparison shapes,
    // so every shape draws normally.
    DisplayState ComparisonState(const CShape& shape, const CArchive* archive) const;

private:
    float m_width { 14400 };
    float m_height { 12000 };
    const CSpecList* m_specList { nullptr };
    bool m_metric { false };
    ShapeSet m_shapes;
    std::set<CCourseListener*> m_listeners;
};
