#pragma once
// One series of obstacle numbers of a course, in number order: it renumbers the series when
// automatic numbering is on and proposes the next number. A group without series class
// holds numbers of no series (texts that do not parse) and never renumbers.

#include "paths/NumberStyle.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class CShapeCourse;
class CObstacleNumber;

class CObsNumGroup {
public:
    struct CNumberOrder {
        bool operator()(const CObstacleNumber* a, const CObstacleNumber* b) const { return CompareNumbers(*a, *b); }
    };
    // Not owned: the numbers are shapes of the course.
    using NumberSet = std::set<CObstacleNumber*, CNumberOrder>;

    // Automatic numbering is on exactly when there is a series class; the next number is the
    // series' first ("1", "A", "a"), or empty without a class.
    CObsNumGroup(CShapeCourse* course, const CNumberStyle& style, bool flag, NumberClass seriesClass);
    CObsNumGroup(const CObsNumGroup&) = delete;
    CObsNumGroup& operator=(const CObsNumGroup&) = delete;

    CShapeCourse* GetCourse() const { return m_course; }
    const CNumberStyle& GetStyle() const { return *m_style; }
    bool GetFlag() const { return m_flag; }
    NumberClass GetSeriesClass() const { return m_seriesClass; }
    bool IsAutoNumber() const { return m_autoNumber; }
    uint32_t GetLastUsed() const { return m_lastUsed; }
    const std::wstring& GetNextNumber() const { return m_nextNumber; }
    const NumberSet& GetNumbers() const { return m_numbers; }

    // A text of another series fails a check and is taken all the same.
    void SetNextNumber(std::wstring text);
    // Inserts the number. A number that breaks the series (a gap, a repeat when `loading`,
    // a first number other than the series' first) turns automatic numbering off; while it
    // stays on, the others are renumbered around the number, which keeps its text. The next
    // number becomes this one plus 1. Gives the group's new last-used stamp.
    uint32_t Add(CObstacleNumber* number, bool loading);
    // A number not in the group fails a check. With automatic numbering the rest close up;
    // the next number becomes the first gap of the series.
    void Remove(CObstacleNumber* number);
    // Lets every number go at once, none renumbered, as when the whole course is cleared.
    void ReleaseNumbers();
    // Turning it on without a series class fails a check and is stored all the same.
    void SetAutoNumber(bool on);
    // Whether the numbers run 1, 2, 3 without gap or repeat. Sub-numbers (3a, 3b) count as
    // running when strict and they step by one; when not strict, any rising sub-numbers of
    // one number pass, but a number that starts a new first value has none. False without a
    // series class.
    bool IsConsecutive(bool strict) const;
    // Rewrites the texts in order so that the first values run from the series' first; a
    // number with the reserved text keeps it and its place is skipped.
    void Renumber(const CObstacleNumber* reserved);
    // Gives every number whose serial is below its predecessor's a new one, so that numbers
    // draw in number order.
    void FixSerialOrder();
    // For a course run the other way: with automatic numbering on, the numbers consecutive
    // (not strict) and a dog path on the course, each number moves to the other side of its
    // obstacle (mirrored in the line of the obstacle's portal, held to the drawing area) and
    // the first values are given in reverse order, numbers sharing a first value staying
    // together. Otherwise nothing changes.
    void Reverse();

private:
    // Takes the numbers out, lets the edit change their texts or serials, and puts them back
    // in the new order.
    template <typename Edit>
    void Reorder(Edit edit);
    std::vector<CObstacleNumber*> InOrder() const { return { m_numbers.begin(), m_numbers.end() }; }
    void SetNextAfterLast();
    // The texts Renumber gives the numbers, in order.
    std::vector<std::wstring> RenumberedTexts(const std::vector<CObstacleNumber*>& numbers,
                                              const CObstacleNumber* reserved) const;
    // Whether Renumber(nullptr) and FixSerialOrder would change nothing.
    bool IsSettled() const;
    // Adds a number that starts the next first value after the last of a settled group,
    // which the others need not be renumbered for.
    void AppendToSettled(CObstacleNumber* number);

    CShapeCourse* m_course { nullptr };
    const CNumberStyle* m_style { nullptr };
    bool m_flag { false };
    NumberClass m_seriesClass { NumberClass::None };
    bool m_autoNumber { false };
    uint32_t m_lastUsed { 0 };
    std::wstring m_nextNumber;
    NumberSet m_numbers;
    // Known to be settled (IsSettled) since the group last changed them: numbers' texts and
    // serials change only through the group while they are in it.
    bool m_settled { true };
};

// The order of a course's groups: style index, then groups without the flag, then series
// class.
bool CompareGroups(const CObsNumGroup& a, const CObsNumGroup& b);
