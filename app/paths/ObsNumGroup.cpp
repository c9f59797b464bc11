/*
 * Keeps a series of numbers sorted and, with automatic numbering, without gaps. The set is ordered
 * by the numbers' own texts and serials, so these may change only while a number is out of the
 * set; Reorder sees to that for edits of the whole group. Changes follow one order: texts first,
 * then serials, which depend on the order the texts give, then m_settled, which both steps clear.
 * That flag lets Add append the next number of a long series without rewriting or checking the
 * others.
 */
#include "paths/ObsNumGroup.h"

#include "Check.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShapeCourse.h"
#include "shapes/ShapeType.h"
#include "paths/ObstacleNumber.h"
#include "shapes/Portal.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

// One counter for every group of the process.
uint32_t TakeUseStamp()
{
    // The first stamp is 1, so a group's initial 0 is older than that of a group that has taken a
    // number.
    static uint32_t counter = 0;
    return ++counter;
}

// The number after `fields`: the next sub-number when there is a second run, else the next
// number.
CNumberFields Successor(CNumberFields fields)
{
    // After "3a" comes "3b", after "3" comes "4".
    if (fields.secondClass != NumberClass::None)
        ++fields.secondValue;
    else
        ++fields.firstValue;
    return fields;
}

CNumberFields FieldsOf(const CObstacleNumber* number)
{
    return ParseNumberText(number->GetNumberText());
}

bool HasDogPath(const CShapeCourse& course)
{
    return std::ranges::any_of(course.GetShapes(), [](const CShape* shape) {
        return shape->GetType() && shape->GetType()->GetTypeId(nullptr) == Kind::DogPath.typeId;
    });
}

// The number's position mirrored in the line of its obstacle's portal: the same distance
// across the opening, on the far side along it.
void MoveToTheFarSide(CObstacleNumber& number, const CRect& area)
{
    const CPortal* portal = number.FindObstacle();
    if (!portal)
        return;
    // In the portal's frame only y changes sign: a number at (5, 40) goes to (5, -40). The clamp
    // may then pull it back, so two reversals need not bring it to where it was.
    const CLocalFrame frame = portal->GetFrame();
    const CPoint local = frame.WorldToLocal(number.GetPlacement().GetTranslation2D());
    CPoint mirrored = frame.LocalToWorld({ local.x, -local.y });
    area.Clamp(mirrored);
    CTransform placement = number.GetPlacement();
    placement.SetTranslation2D(mirrored);
    number.SetPlacement(placement);
}

}

CObsNumGroup::CObsNumGroup(CShapeCourse* course, const CNumberStyle& style, bool flag, NumberClass seriesClass)
    : m_course(course), m_style(&style), m_flag(flag), m_seriesClass(seriesClass),
      m_autoNumber(seriesClass != NumberClass::None)
{
    if (m_autoNumber)
        m_nextNumber = FormatNumberRun(m_seriesClass, 0);
}

template <typename Edit>
void CObsNumGroup::Reorder(Edit edit)
{
    // The set must be empty while keys change, or its tree would no longer match its order and
    // later searches and removals could miss numbers. An edit must therefore work on the vector it
    // is given, not on m_numbers.
    const std::vector<CObstacleNumber*> numbers = InOrder();
    m_numbers.clear();
    edit(numbers);
    m_numbers.insert(numbers.begin(), numbers.end());
}

void CObsNumGroup::SetNextNumber(std::wstring text)
{
    ZCHECK(::GetSeriesClass(text) == m_seriesClass);
    m_nextNumber = std::move(text);
}

uint32_t CObsNumGroup::Add(CObstacleNumber* number, bool loading)
{
    if (!ZCHECK(number))
        return m_lastUsed;
    const CNumberFields fields = FieldsOf(number);
    bool appended = false;
    if (m_seriesClass == NumberClass::None) {
        // Without a series there is no successor, so the same text is proposed again.
        m_nextNumber = number->GetNumberText();
    } else {
        ZCHECK(fields.firstClass == m_seriesClass);
        const uint32_t a = fields.firstValue;
        const uint32_t b = fields.secondValue;
        if (m_autoNumber) {
            // Where the number goes, and whether the series still runs without a break there. A
            // read brings numbers mostly in their order: after the last one, no search is needed.
            const auto position = !m_numbers.empty() && CompareNumbers(**m_numbers.rbegin(), *number)
                ? m_numbers.end()
                : m_numbers.lower_bound(number);
            // The serial takes part in the search, so an equal text can stand on either side of
            // the position. This looks at the one after it; the comparison with the previous
            // number below covers the other side.
            bool breaks = loading && position != m_numbers.end() && (*position)->GetNumberText() == number->GetNumberText();
            if (position != m_numbers.begin()) {
                const CNumberFields previous = FieldsOf(*std::prev(position));
                const uint32_t p = previous.firstValue;
                const uint32_t q = previous.secondValue;
                if (p == a) {
                    // After "3b" the number "3c" fits, as 1 + 1 is not below 2, while "3d" leaves
                    // a gap. A repeat is a break only when loading; otherwise the numbers already
                    // there make room.
                    breaks = breaks || q + 1 < b || (q == b && loading);
                } else {
                    ZCHECK(p < a);
                    // A new first value must be the next one and begin its sub-numbers: after "3",
                    // both "5" and "4b" break the series.
                    breaks = breaks || p + 1 != a || b != 0;
                }
            } else {
                breaks = breaks || a != 0 || b != 0;
            }
            if (breaks) {
                // Within the group only SetAutoNumber turns it on again.
                m_autoNumber = false;
            } else if (position == m_numbers.end() && position != m_numbers.begin()
                       && FieldsOf(*std::prev(position)).firstValue != a && m_settled) {
                appended = true;
            } else {
                // Done before the number is inserted, so that its own text stays as it is. Adding
                // "2" to 1, 2, 3 with a newer serial turns the old ones into 1, 3, 4.
                Renumber(number);
            }
        }
        m_nextNumber = FormatNumberText(Successor(fields));
    }
    if (appended) {
        AppendToSettled(number);
    } else {
        // The end is tried first, for the same reason.
        m_numbers.insert(m_numbers.end(), number);
        if (m_autoNumber)
            FixSerialOrder();
        // Must follow FixSerialOrder, which clears the flag.
        m_settled = m_autoNumber && IsSettled();
    }
    m_lastUsed = TakeUseStamp();
    return m_lastUsed;
}

void CObsNumGroup::AppendToSettled(CObstacleNumber* number)
{
    // Renumbering leaves the others as they are, and only the new last number can stand
    // before its predecessor in serial order.
    const auto last = m_numbers.insert(m_numbers.end(), number);
    const CObstacleNumber* previous = *std::prev(last);
    if (number->GetSerial() < previous->GetSerial()) {
        // The serial is part of the set's order, so the number is taken out before it gets a new
        // one.
        m_numbers.erase(last);
        number->RenewSerial();
        m_numbers.insert(m_numbers.end(), number);
    }
    // Only the new text needs the test. "04" parses as the same value as "4" but would be
    // rewritten, so it leaves the group unsettled and the next Add goes the long way.
    CNumberFields fields = FieldsOf(number);
    fields.firstClass = m_seriesClass;
    m_settled = FormatNumberText(fields) == number->GetNumberText();
}

bool CObsNumGroup::IsSettled() const
{
    const std::vector<CObstacleNumber*> numbers = InOrder();
    for (size_t i = 1; i < numbers.size(); ++i)
        if (numbers[i]->GetSerial() < numbers[i - 1]->GetSerial())
            return false;
    const std::vector<std::wstring> texts = RenumberedTexts(numbers, nullptr);
    for (size_t i = 0; i < numbers.size(); ++i)
        if (texts[i] != numbers[i]->GetNumberText())
            return false;
    return true;
}

void CObsNumGroup::Remove(CObstacleNumber* number)
{
    // The number is found by its text and serial, so both must still be those it was inserted
    // with.
    if (!ZCHECK(m_numbers.erase(number) == 1))
        return;
    if (m_autoNumber) {
        Renumber(nullptr);
        FixSerialOrder();
    }
    m_settled = m_autoNumber && IsSettled();
    if (m_seriesClass == NumberClass::None)
        return;
    // The first gap of the series, else the number after the last.
    int64_t next = 0;
    // Lets the series begin anywhere: 1, 2, 4 proposes "3", but 5, 6 proposes "7" and not "1".
    // Sub-numbers share a first value and open no gap. An empty group proposes the series' first
    // number.
    bool first = true;
    for (const CObstacleNumber* each : m_numbers) {
        const int64_t value = FieldsOf(each).firstValue;
        if (!first && value > next)
            break;
        next = value + 1;
        first = false;
    }
    m_nextNumber = FormatNumberRun(m_seriesClass, next);
}

void CObsNumGroup::ReleaseNumbers()
{
    // The set is emptied before the walk, which goes over the moved-out numbers, so nothing
    // ForgetGroup may do to the group's set disturbs the loop.
    for (CObstacleNumber* number : std::exchange(m_numbers, {}))
        number->ForgetGroup();
}

void CObsNumGroup::SetNextAfterLast()
{
    // Widened before the addition, so the largest value does not wrap to 0.
    const int64_t next = m_numbers.empty() ? 0 : int64_t { FieldsOf(*m_numbers.rbegin()).firstValue } + 1;
    m_nextNumber = FormatNumberRun(m_seriesClass, next);
}

void CObsNumGroup::SetAutoNumber(bool on)
{
    // Only the change from off to on renumbers. Turning it off leaves the texts and the next
    // number as they are.
    const bool turnsOn = on && !m_autoNumber;
    m_autoNumber = on;
    if (!turnsOn || !ZCHECK(m_seriesClass != NumberClass::None))
        return;
    Renumber(nullptr);
    FixSerialOrder();
    m_settled = IsSettled();
    SetNextAfterLast();
}

bool CObsNumGroup::IsConsecutive(bool strict) const
{
    if (m_seriesClass == NumberClass::None)
        return false;
    const CObstacleNumber* previous = nullptr;
    for (const CObstacleNumber* number : m_numbers) {
        const CNumberFields fields = FieldsOf(number);
        ZCHECK(fields.firstClass == m_seriesClass);
        // The first number has nothing to be compared with, so a group that starts at 5 can pass,
        // and so does an empty one. "2" followed by "2a" counts as a repeat, as both second values
        // are 0.
        if (previous) {
            const CNumberFields before = FieldsOf(previous);
            if (fields.firstValue == before.firstValue) {
                if (fields.secondValue == before.secondValue)
                    return false;
                if (strict && fields.secondValue != before.secondValue + 1)
                    return false;
            } else {
                if (fields.firstValue != before.firstValue + 1)
                    return false;
                if (!strict && fields.secondClass != NumberClass::None)
                    return false;
            }
        }
        previous = number;
    }
    return true;
}

std::vector<std::wstring> CObsNumGroup::RenumberedTexts(const std::vector<CObstacleNumber*>& numbers,
                                                         const CObstacleNumber* reserved) const
{
    const CNumberFields skip = reserved ? FieldsOf(reserved) : CNumberFields {};
    const bool skipsSecond = reserved && skip.secondClass != NumberClass::None;
    // The values before any text is rewritten tell the blocks of a shared first value.
    std::vector<CNumberFields> before;
    for (const CObstacleNumber* number : numbers)
        before.push_back(FieldsOf(number));
    std::vector<std::wstring> texts;
    texts.reserve(numbers.size());
    uint32_t first = 0;
    uint32_t second = 0;
    for (size_t i = 0; i < numbers.size(); ++i) {
        // A change of the old first value starts a new block, and blocks are numbered without
        // gaps: 1, 3a, 3b, 7 becomes 1, 2a, 2b, 3.
        if (i == 0 || before[i].firstValue != before[i - 1].firstValue) {
            if (i > 0)
                ++first;
            // A reserved text without a second run takes a whole first value, so the block moves
            // on by one.
            if (reserved && !skipsSecond && first == skip.firstValue)
                ++first;
            second = 0;
        } else {
            ++second;
        }
        // A reserved sub-number takes just its own place: with "3b" reserved, 3a, 3b, 3c becomes
        // 3a, 3c, 3d.
        if (skipsSecond && first == skip.firstValue && second == skip.secondValue)
            ++second;
        CNumberFields fields = before[i];
        fields.firstClass = m_seriesClass;
        fields.firstValue = first;
        // A plain number stays plain but still uses up a place in its block, so "3" and "3b" stay
        // as they are.
        fields.secondValue = fields.secondClass == NumberClass::None ? 0 : second;
        texts.push_back(FormatNumberText(fields));
    }
    return texts;
}

void CObsNumGroup::Renumber(const CObstacleNumber* reserved)
{
    Reorder([&](const std::vector<CObstacleNumber*>& numbers) {
        std::vector<std::wstring> texts = RenumberedTexts(numbers, reserved);
        for (size_t i = 0; i < numbers.size(); ++i) {
            // Spares numbers whose text stays the same a rebuild.
            if (texts[i] == numbers[i]->GetNumberText())
                continue;
            numbers[i]->SetNumberText(std::move(texts[i]));
            numbers[i]->Rebuild();
        }
    });
    // Cleared even if no text changed; a caller that wants the quick append back has to ask
    // IsSettled, as Add, Remove and SetAutoNumber do.
    m_settled = false;
}

void CObsNumGroup::FixSerialOrder()
{
    Reorder([](const std::vector<CObstacleNumber*>& numbers) {
        // Compares with the predecessor's serial as it is by then, so one renewal can carry on
        // down the rest of the series.
        for (size_t i = 1; i < numbers.size(); ++i)
            if (numbers[i]->GetSerial() < numbers[i - 1]->GetSerial())
                numbers[i]->RenewSerial();
    });
    m_settled = false;
}

void CObsNumGroup::Reverse()
{
    if (!m_autoNumber || !IsConsecutive(false) || !m_course || !HasDogPath(*m_course))
        return;
    const CRect area = m_course->GetDrawingArea();
    Reorder([&](const std::vector<CObstacleNumber*>& numbers) {
        if (numbers.empty())
            return;
        // Taken before any text changes. For 1, 2, 2b, 3 the first values 0, 1, 1, 2 add up to 2
        // at the ends and become 2, 1, 1, 0. The values used stay the same, so the proposed next
        // number still fits.
        const uint32_t ends = FieldsOf(numbers.front()).firstValue + FieldsOf(numbers.back()).firstValue;
        for (CObstacleNumber* number : numbers) {
            MoveToTheFarSide(*number, area);
            CNumberFields fields = FieldsOf(number);
            fields.firstValue = ends - fields.firstValue;
            number->SetNumberText(FormatNumberText(fields));
            number->Rebuild();
        }
    });
    // Needs the numbers back in the set in their new order, so it stands outside the edit. The
    // group is left unsettled, and the next Add does the full check.
    FixSerialOrder();
}

bool CompareGroups(const CObsNumGroup& a, const CObsNumGroup& b)
{
    // False sorts before true, which puts the groups without the flag first. Groups alike in all
    // three count as equal in order.
    return std::tuple(a.GetStyle().GetIndex(), a.GetFlag(), a.GetSeriesClass()) <
           std::tuple(b.GetStyle().GetIndex(), b.GetFlag(), b.GetSeriesClass());
}
