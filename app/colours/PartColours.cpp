/*
 * Keeps an ordered list of parts, each with a palette index, and stores it in archives and
 * preferences. A part's position in the list, not its id, selects its bit in the stored mask, so
 * parts must be added in the same order for writing and reading. Indices equal to the defaults are
 * left out, and Read does not touch those parts, so they should hold their defaults beforehand.
 * Records before version 4 carry one byte, for the line part alone.
 */
#include "colours/PartColours.h"

#include "colours/Palette.h"
#include "measure/CourseFormatVersion.h"

#include "Archive.h"
#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "Check.h"
#include "Preferences.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace {

constexpr std::array<CColor, CPartColours::kPartIdCount> kDefaultColours {
    MakeColor(255, 0, 0),     MakeColor(192, 64, 64),   MakeColor(192, 192, 192), MakeColor(64, 64, 64),
    MakeColor(192, 192, 192), MakeColor(255, 255, 255), MakeColor(255, 255, 0),   MakeColor(64, 64, 64),
    MakeColor(0, 0, 255),     MakeColor(255, 255, 255), MakeColor(0, 0, 0),       MakeColor(255, 0, 0),
    MakeColor(0, 0, 255),     MakeColor(255, 0, 0),     MakeColor(255, 255, 255), MakeColor(0, 0, 0),
    MakeColor(0, 0, 255),     MakeColor(255, 255, 255), MakeColor(255, 255, 255), MakeColor(192, 192, 192),
    MakeColor(255, 0, 0),     MakeColor(0, 0, 255),     MakeColor(255, 0, 0),     MakeColor(0, 255, 0),
    MakeColor(255, 255, 0),   MakeColor(255, 255, 255), MakeColor(0, 0, 0),       MakeColor(255, 128, 64),
    MakeColor(255, 0, 0),     MakeColor(255, 255, 0),   MakeColor(0, 0, 255),     MakeColor(192, 192, 0),
};

// The palette indices of the colour codes that records of the earliest versions hold.
constexpr std::array<int32_t, 7> kOldColourCodes { 0, 100, 20, 4, 55, 112, 120 };

bool IsPartId(int32_t part)
{
    return part >= 0 && part < CPartColours::kPartIdCount;
}

// One byte of the record as the unsigned number it stands for.
int32_t ReadByte(CArchive& archive)
{
    int32_t value = 0;
    archive.SerializeInt8(value);
    // Undoes a sign extension: a byte that arrives as -56 becomes index 200 again.
    return value & 0xFF;
}

void WriteByte(CArchive& archive, int32_t value)
{
    archive.SerializeInt8(value);
}

// Version 4 on, and whatever the archive is, a writer writes the current record.
bool HoldsCurrentRecord(const CArchive& archive)
{
    return archive.GetVersionMajor() >= 4;
}

bool HoldsOldColourCode(const CArchive& archive)
{
    const uint32_t major = archive.GetVersionMajor();
    // Versions 2.9 and 3.1 hold a code, version 3.2 a palette index.
    return major < 3 || (major == 3 && archive.GetVersionMinor() < 2);
}

}

CPartColours::CPartColours()
{
    AddPart(kLinePart);
}

namespace {

// The palette indices nearest to the part ids' default colours, by part id.
const std::array<int32_t, CPartColours::kPartIdCount>& DefaultColourIndices()
{
    // Computed once, on first use, because the search needs the palette, which is itself built at
    // run time. Pure red, for example, is cube entry 25 * 4 = 100.
    static const std::array<int32_t, CPartColours::kPartIdCount> indices = [] {
        std::array<int32_t, CPartColours::kPartIdCount> nearest {};
        for (size_t i = 0; i < nearest.size(); ++i)
            nearest[i] = GetPalette().GetIndex(kDefaultColours[i]);
        return nearest;
    }();
    return indices;
}

}

int32_t CPartColours::GetDefaultColourIndex(int32_t part)
{
    if (!ZCHECK(IsPartId(part)))
        return 0;
    return DefaultColourIndices()[static_cast<size_t>(part)];
}

std::pair<int32_t, int32_t>* CPartColours::Find(int32_t part)
{
    // The cast just gives back the write access that this non-const object already allows.
    return const_cast<std::pair<int32_t, int32_t>*>(std::as_const(*this).Find(part));
}

const std::pair<int32_t, int32_t>* CPartColours::Find(int32_t part) const
{
    const std::span<const std::pair<int32_t, int32_t>> parts = GetParts();
    const auto found = std::ranges::find(parts, part, &std::pair<int32_t, int32_t>::first);
    return found == parts.end() ? nullptr : &*found;
}

// Appends, so the parts already there keep their mask bits. Refusing duplicates means Find has at
// most one match for an id.
void CPartColours::AddPart(int32_t part)
{
    if (!ZCHECK(IsPartId(part)) || !ZCHECK(!HasPart(part)) || !ZCHECK(m_partCount < kMaxParts))
        return;
    m_parts[m_partCount++] = { part, GetDefaultColourIndex(part) };
}

bool CPartColours::HasPart(int32_t part) const
{
    return Find(part) != nullptr;
}

void CPartColours::SetColourIndex(int32_t part, int32_t index)
{
    std::pair<int32_t, int32_t>* entry = Find(part);
    if (!ZCHECK(entry) || !ZCHECK(index >= 0 && index < CApplicationPalette::kSize))
        return;
    entry->second = index;
}

int32_t CPartColours::GetColourIndex(int32_t part) const
{
    const std::pair<int32_t, int32_t>* entry = Find(part);
    if (!ZCHECK(entry))
        return 0;
    return entry->second;
}

// Removes the line part the constructor added as well; until it is added again, GetLineColourIndex
// gives the default.
void CPartColours::Clear()
{
    m_parts = {};
    m_partCount = 0;
}

// Matches parts by id and takes over colours only where both sets have the part. This set's own
// list and order, and with them its mask bits, stay as they are.
void CPartColours::CopyFrom(const CPartColours& other)
{
    for (auto& [part, index] : std::span(m_parts.data(), m_partCount)) {
        if (const std::pair<int32_t, int32_t>* theirs = other.Find(part))
            index = theirs->second;
    }
}

int32_t CPartColours::GetLineColourIndex() const
{
    const std::pair<int32_t, int32_t>* line = Find(kLinePart);
    return line ? line->second : GetDefaultColourIndex(kLinePart);
}

void CPartColours::Write(CArchive& archive) const
{
    if (!HoldsCurrentRecord(archive)) {
        WriteByte(archive, GetLineColourIndex());
        return;
    }
    // The mask of the parts that differ from their defaults; AddPart admits only part ids.
    const std::array<int32_t, kPartIdCount>& defaults = DefaultColourIndices();
    // If just the third of three parts differs from its default, the mask is 4 and a single index
    // byte follows.
    int32_t mask = 0;
    for (size_t n = 0; n < m_partCount; ++n) {
        if (m_parts[n].second != defaults[static_cast<size_t>(m_parts[n].first)])
            mask |= 1 << n;
    }
    WriteByte(archive, mask);
    // Their indices, in bit order.
    for (size_t n = 0; n < m_partCount; ++n) {
        if (mask & (1 << n))
            WriteByte(archive, m_parts[n].second);
    }
}

void CPartColours::Read(CArchive& archive)
{
    // This test must come before the next one, since these versions are below 4 too and their byte
    // would be taken for a palette index.
    if (HoldsOldColourCode(archive)) {
        // A code the table does not know leaves the line colour as it was.
        const int32_t code = ReadByte(archive);
        std::pair<int32_t, int32_t>* line = Find(kLinePart);
        // Code 1 gives index 100, the cube's pure red. ReadByte never returns a negative number,
        // so the upper bound is enough.
        if (line && code < static_cast<int32_t>(kOldColourCodes.size()))
            line->second = kOldColourCodes[code];
        return;
    }
    if (!HoldsCurrentRecord(archive)) {
        // The byte is read even when there is no line part, so the archive stands at the right
        // place for what follows.
        const int32_t index = ReadByte(archive);
        if (std::pair<int32_t, int32_t>* line = Find(kLinePart))
            line->second = index;
        return;
    }
    const int32_t mask = ReadByte(archive);
    // A mask of 5 is followed by two bytes, for the first and third parts. Each set bit uses up
    // its byte whether or not the part exists, which keeps the later ones in step.
    for (size_t n = 0; n < 8; ++n) {
        if (!(mask & (1 << n)))
            continue;
        // A part this set does not have is skipped.
        const int32_t index = ReadByte(archive);
        if (n < m_partCount)
            m_parts[n].second = index;
    }
}

void CPartColours::Serialize(CArchive& archive)
{
    if (archive.IsReading())
        Read(archive);
    else
        Write(archive);
}

// Lets a const object be written; a reading archive is refused because Read would have to change
// the object.
void CPartColours::Save(CArchive& archive) const
{
    if (!ZCHECK(!archive.IsReading()))
        return;
    Write(archive);
}

void CPartColours::SaveToPrefs(const std::wstring& prefix) const
{
    CArchiveWriter writer;
    // Must come before Write, which chooses the record's form by the version. LoadFromPrefs sets
    // the same version, so both sides agree.
    writer.SetVersion(kCourseFormatMajor, kCourseFormatMinor);
    Write(writer);
    SetPrefString(prefix + L"Color", writer.GetData());
}

void CPartColours::LoadFromPrefs(const std::wstring& prefix)
{
    CArchiveReader reader(GetPrefString(prefix + L"Color", std::string()));
    reader.SetVersion(kCourseFormatMajor, kCourseFormatMinor);
    Read(reader);
}
