#pragma once
// The colours of a shape kind's or a shape's colourable parts: an ordered list of part ids
// (0 to 31; part 10, the 2D line colour, always first) each with an index into the
// application palette. A part starts with the palette entry nearest to its id's default
// colour.
//
// The record in a course body or a preference (format version 4): one byte whose bit n is
// set when the n-th part differs from its default, then for each set bit, in bit order, one
// byte with that part's palette index. In version 3 the record is the one byte of part
// 10's index; versions below 3, and 3 with revision 0 or 1, hold an old colour code.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

class CArchive;

class CPartColours {
public:
    // The most parts a record can describe.
    static constexpr size_t kMaxParts = 8;
    static constexpr int32_t kLinePart = 10;
    static constexpr int32_t kPartIdCount = 32;

    // A set holding part 10 with its default colour.
    CPartColours();

    // Appends the part with its default colour. A part already present, an id outside 0 to
    // 31, or a ninth part fails a check and leaves the set as it was.
    void AddPart(int32_t part);
    bool HasPart(int32_t part) const;
    // An index outside 0 to 255 or a part that is not present fails a check and changes
    // nothing.
    void SetColourIndex(int32_t part, int32_t index);
    // A part that is not present fails a check and gives 0.
    int32_t GetColourIndex(int32_t part) const;
    // Removes every part, part 10 included.
    void Clear();
    // Takes the other set's index for each own part, in order, that the other set has.
    void CopyFrom(const CPartColours& other);

    // The parts with their palette indices, in order.
    std::span<const std::pair<int32_t, int32_t>> GetParts() const { return { m_parts.data(), m_partCount }; }

    // Reads or writes the record. Reading applies each stored index to the n-th part when
    // the set has that many parts and skips the others, so a record of another version of a
    // kind's parts still reads; the parts the record does not mention keep their colours.
    // Malformed or short data never fails a check: missing bytes read as 0.
    void Serialize(CArchive& archive);
    // Writes the record; a reading archive fails a check and reads nothing.
    void Save(CArchive& archive) const;

    // The record in an archive of version (4, 34) as the byte-string preference whose key is
    // the prefix followed by "Color". A missing preference leaves the set as it was.
    void SaveToPrefs(const std::wstring& prefix) const;
    void LoadFromPrefs(const std::wstring& prefix);

    // The palette index nearest to a part id's default colour; an id outside 0 to 31 fails a
    // check and gives 0.
    static int32_t GetDefaultColourIndex(int32_t part);

    bool operator==(const CPartColours& other) const = default;

private:
    void Write(CArchive& archive) const;
    void Read(CArchive& archive);
    // The palette index of part 10, or its default when the set lacks it.
    int32_t GetLineColourIndex() const;
    std::pair<int32_t, int32_t>* Find(int32_t part);
    const std::pair<int32_t, int32_t>* Find(int32_t part) const;

    // (part id, palette index) in the set's order, the first m_partCount of them; held in
    // the set itself, so that a shape's colours cost no allocation and no look elsewhere
    // when its record is written. The entries after them stay zero.
    std::array<std::pair<int32_t, int32_t>, kMaxParts> m_parts {};
    size_t m_partCount { 0 };
};
