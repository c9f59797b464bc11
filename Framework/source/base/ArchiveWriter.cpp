/*
 * Serialises values into a byte string made of records. The Serialize methods take references but
 * only read them, and break each value into bytes, lowest first for integers. Points are stored as
 * differences from a running point, which the reader follows in step, so both sides must handle
 * the same points and record ends in the same order.
 */
#include "ArchiveWriter.h"

#include <bit>
#include <utility>

CArchiveWriter::CArchiveWriter(size_t capacity)
{
    m_data.reserve(capacity);
}

void CArchiveWriter::Clear()
{
    m_data.clear();
    ClearRunningPoint();
}

std::string CArchiveWriter::TakeData()
{
    std::string data = std::move(m_data);
    // A moved-from string has unspecified content; clearing it and the running point makes the
    // writer ready for new data.
    Clear();
    return data;
}

void CArchiveWriter::EndRecord()
{
    ResetRunningPointAtRecordEnd();
    // Pushed directly, because the reader takes only an unescaped kRecordEnd as the end of a
    // record.
    m_data.push_back(static_cast<char>(kRecordEnd));
}

void CArchiveWriter::Serialize(bool& value)
{
    PutByte(value ? 1 : 0);
}

void CArchiveWriter::Serialize(wchar_t& value)
{
    PutWideChar(static_cast<uint32_t>(value));
}

void CArchiveWriter::Serialize(std::wstring& value)
{
    for (wchar_t element : value) {
        // Only the low 16 bits are written, so they decide whether the element needs a mark.
        const uint32_t c = static_cast<uint32_t>(element) & 0xFFFF;
        // The reader takes the element after kStringEscape literally, so text may contain the end
        // mark itself.
        if (c == kStringEscape || c == kStringEnd)
            PutWideChar(kStringEscape);
        PutWideChar(c);
    }
    PutWideChar(kStringEnd);
}

void CArchiveWriter::Serialize(std::string& value)
{
    for (char element : value) {
        const uint8_t byte = static_cast<uint8_t>(element);
        if (byte == kStringEscape || byte == kStringEnd)
            PutByte(kStringEscape);
        PutByte(byte);
    }
    PutByte(kStringEnd);
}

void CArchiveWriter::SerializeInt8(int32_t& value)
{
    PutLittleEndian(static_cast<uint32_t>(value), 1);
}

// Values outside -32768 to 32767 come back wrapped: 40000 reads as -25536.
void CArchiveWriter::SerializeInt16(int32_t& value)
{
    PutLittleEndian(static_cast<uint32_t>(value), 2);
}

void CArchiveWriter::SerializeInt24(int32_t& value)
{
    PutLittleEndian(static_cast<uint32_t>(value), 3);
}

void CArchiveWriter::SerializeInt32(int32_t& value)
{
    PutLittleEndian(static_cast<uint32_t>(value), 4);
}

void CArchiveWriter::SerializeFloat16(float& value)
{
    // The float's own four bytes then replace the rounded two.
    if (m_floatsWhole)
        return PutWholeFloat(value);
    int32_t rounded = RoundToInt(value);
    SerializeInt16(rounded);
}

void CArchiveWriter::SerializeFloat24(float& value)
{
    if (m_floatsWhole)
        return PutWholeFloat(value);
    int32_t rounded = RoundToInt(value);
    SerializeInt24(rounded);
}

void CArchiveWriter::SerializePointCoordinates(float& x, float& y)
{
    if (m_floatsWhole) {
        PutWholeFloat(x);
        PutWholeFloat(y);
        return;
    }
    const int32_t roundedX = RoundToInt(x);
    const int32_t roundedY = RoundToInt(y);
    // Only the low 16 bits of each difference are stored.
    int32_t dx = static_cast<int32_t>(int64_t { roundedX } - TruncateToInt(m_runningX));
    // Subtracting in 64 bits cannot overflow. From -30000 to 30000 the difference 60000 is stored
    // as -5536, and the reader's sum, -35536, wraps back to 30000.
    int32_t dy = static_cast<int32_t>(int64_t { roundedY } - TruncateToInt(m_runningY));
    SerializeInt16(dx);
    SerializeInt16(dy);
    // Keeping the rounded position, which the reader also arrives at, stops rounding errors from
    // adding up along a path.
    m_runningX = static_cast<float>(roundedX);
    m_runningY = static_cast<float>(roundedY);
}

void CArchiveWriter::PutWholeFloat(float value)
{
    PutLittleEndian(std::bit_cast<uint32_t>(value), 4);
}

// The value 0x0102 in two bytes becomes 02 01. Higher bytes are dropped, so -2 in three bytes is
// FE FF FF, which the reader sign-extends.
void CArchiveWriter::PutLittleEndian(uint32_t value, int byteCount)
{
    for (int i = 0; i < byteCount; ++i)
        PutByte(static_cast<uint8_t>(value >> (8 * i)));
}

// 0xE9 becomes C3 A9, and 0x20AC becomes F2 82 AC.
void CArchiveWriter::PutWideChar(uint32_t c)
{
    c &= 0xFFFF;
    if (c < 0x80) {
        PutByte(static_cast<uint8_t>(c));
    } else if (c < 0x800) {
        PutByte(static_cast<uint8_t>(0xC0 | (c >> 6)));
        PutByte(static_cast<uint8_t>(0x80 | (c & 0x3F)));
    } else {
        // The three-byte lead is 0xF0-based, not UTF-8's 0xE0; readers take both.
        PutByte(static_cast<uint8_t>(0xF0 | (c >> 12)));
        PutByte(static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F)));
        PutByte(static_cast<uint8_t>(0x80 | (c & 0x3F)));
    }
}
