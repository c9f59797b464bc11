#include "ArchiveReader.h"

#include <utility>

CArchiveReader::CArchiveReader(std::string data)
{
    m_data = std::move(data);
}

uint8_t CArchiveReader::GetByte()
{
    if (AtEnd())
        return 0;
    const uint8_t byte = static_cast<uint8_t>(m_data[m_position++]);
    if (byte == kEscape) {
        if (AtEnd())
            return 0;
        return static_cast<uint8_t>(m_data[m_position++]);
    }
    if (byte == kRecordEnd) {
        // The record end stays for EndRecord to consume.
        --m_position;
        return 0;
    }
    return byte;
}

bool CArchiveReader::AtRecordEnd() const
{
    return AtEnd() || static_cast<uint8_t>(m_data[m_position]) == kRecordEnd;
}

void CArchiveReader::EndRecord()
{
    ResetRunningPointAtRecordEnd();
    while (!AtEnd()) {
        const uint8_t byte = static_cast<uint8_t>(m_data[m_position++]);
        if (byte == kRecordEnd)
            return;
        // An escaped 0x1F is data, not the end of the record.
        if (byte == kEscape && !AtEnd())
            ++m_position;
    }
}

void CArchiveReader::Serialize(bool& value)
{
    value = GetByte() != 0;
}

void CArchiveReader::Serialize(wchar_t& value)
{
    value = GetWideChar();
}

void CArchiveReader::Serialize(std::wstring& value)
{
    value.clear();
    // A string whose end mark is missing ends with its record or the data.
    while (!AtRecordEnd()) {
        wchar_t element = GetWideChar();
        if (element == kStringEnd)
            return;
        if (element == kStringEscape) {
            if (AtRecordEnd())
                return;
            element = GetWideChar();
        }
        value.push_back(element);
    }
}

void CArchiveReader::Serialize(std::string& value)
{
    value.clear();
    // A string whose end mark is missing ends with its record or the data.
    while (!AtRecordEnd()) {
        uint8_t element = GetByte();
        if (element == kStringEnd)
            return;
        if (element == kStringEscape) {
            if (AtRecordEnd())
                return;
            element = GetByte();
        }
        value.push_back(static_cast<char>(element));
    }
}

void CArchiveReader::SerializeInt8(int32_t& value)
{
    value = static_cast<int8_t>(GetLittleEndian(1));
}

void CArchiveReader::SerializeInt16(int32_t& value)
{
    value = static_cast<int16_t>(GetLittleEndian(2));
}

void CArchiveReader::SerializeInt24(int32_t& value)
{
    const uint32_t bits = GetLittleEndian(3);
    value = (bits & 0x800000) ? static_cast<int32_t>(bits) - 0x1000000 : static_cast<int32_t>(bits);
}

void CArchiveReader::SerializeInt32(int32_t& value)
{
    value = static_cast<int32_t>(GetLittleEndian(4));
}

void CArchiveReader::SerializeFloat16(float& value)
{
    int32_t stored = 0;
    SerializeInt16(stored);
    value = static_cast<float>(stored);
}

void CArchiveReader::SerializeFloat24(float& value)
{
    int32_t stored = 0;
    SerializeInt24(stored);
    value = static_cast<float>(stored);
}

void CArchiveReader::SerializePointCoordinates(float& x, float& y)
{
    int32_t dx = 0;
    int32_t dy = 0;
    SerializeInt16(dx);
    SerializeInt16(dy);
    // The writer keeps only the low 16 bits of each difference, so the running point is known
    // only in its low 16 bits: it is kept wrapped to them, which a float holds exactly.
    auto advance = [](float running, int32_t difference) {
        return static_cast<float>(static_cast<int16_t>(TruncateToInt(running) + difference));
    };
    m_runningX = advance(m_runningX, dx);
    m_runningY = advance(m_runningY, dy);
    x = m_runningX;
    y = m_runningY;
}

uint32_t CArchiveReader::GetLittleEndian(int byteCount)
{
    // GetByte's steps in one loop: at the end of the data or a record end every byte left
    // reads 0 and none is consumed, so a list counted past its record reads there value after
    // value without a look at each byte.
    const size_t size = m_data.size();
    uint32_t value = 0;
    for (int i = 0; i < byteCount && m_position < size; ++i) {
        uint8_t byte = static_cast<uint8_t>(m_data[m_position]);
        if (byte == kRecordEnd)
            break;
        ++m_position;
        if (byte == kEscape) {
            if (m_position == size)
                break;
            byte = static_cast<uint8_t>(m_data[m_position++]);
        }
        value |= uint32_t { byte } << (8 * i);
    }
    return value;
}

wchar_t CArchiveReader::GetWideChar()
{
    // Continuation bytes are taken as they come; both 0xE0- and 0xF0-based leads read.
    const uint32_t lead = GetByte();
    if (lead < 0x80)
        return static_cast<wchar_t>(lead);
    const uint32_t second = GetByte();
    if (!(lead & 0x20))
        return static_cast<wchar_t>(((lead & 0x1F) << 6) | (second & 0x3F));
    const uint32_t third = GetByte();
    return static_cast<wchar_t>(((lead & 0x0F) << 12) | ((second & 0x3F) << 6) | (third & 0x3F));
}
