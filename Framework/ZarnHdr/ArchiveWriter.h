#pragma once
// The archive that appends: its data is the output, read by its owner when writing is done.
// A drawable's cache key is the data of one.

#include "Archive.h"

#include <cstddef>
#include <string_view>

class CArchiveWriter final : public CArchive {
public:
    explicit CArchiveWriter(size_t capacity = 0);

    const std::string& GetData() const { return m_data; }
    // The data moved out, which leaves the writer as Clear does.
    std::string TakeData();
    // Empties the data and sets the running point back to (0, 0).
    void Clear();
    // Appends one data byte, escaped when it is 0x1E or 0x1F.
    void PutByte(uint8_t byte)
    {
        if (byte == kEscape || byte == kRecordEnd) [[unlikely]]
            m_data.push_back(static_cast<char>(kEscape));
        m_data.push_back(static_cast<char>(byte));
    }
    // Appends bytes a writer wrote, as they are: a key made of the same parts as another takes
    // those parts whole. The running point stays where it was.
    void AppendWritten(std::string_view bytes) { m_data.append(bytes); }
    // Floats and points go whole from now on, not rounded as a file holds them: a drawing's
    // key must tell apart values that a file rounds together.
    void WriteFloatsWhole() { m_floatsWhole = true; }

    bool IsReading() const override { return false; }
    void EndRecord() override;
    void Serialize(bool& value) override;
    void Serialize(wchar_t& value) override;
    void Serialize(std::wstring& value) override;
    void Serialize(std::string& value) override;
    void SerializeInt8(int32_t& value) override;
    void SerializeInt16(int32_t& value) override;
    void SerializeInt24(int32_t& value) override;
    void SerializeInt32(int32_t& value) override;
    void SerializeFloat16(float& value) override;
    void SerializeFloat24(float& value) override;
    void SerializePointCoordinates(float& x, float& y) override;

private:
    void PutLittleEndian(uint32_t value, int byteCount);
    void PutWideChar(uint32_t c);
    void PutWholeFloat(float value);

    bool m_floatsWhole { false };
};
