#pragma once
// The archive that reads a copy of a byte string from its start. Reading past the end of
// the data or of a record gives zeros; a record end met inside a value stays in place, so
// the next EndRecord resynchronises on it.

#include "Archive.h"

#include <cstdint>

class CArchiveReader final : public CArchive {
public:
    explicit CArchiveReader(std::string data);

    // The next data byte: an escaped byte as it is; 0 at a record end or the end of the data,
    // which are not consumed.
    uint8_t GetByte();
    // At the end of the data or at a record end: the end of a list of unknown length.
    bool AtRecordEnd() const;
    // At the end of the data: the end of a stream of records.
    bool AtEnd() const { return m_position >= m_data.size(); }
    // How many bytes of the data were read, escapes and record ends included.
    uint64_t GetPosition() const { return m_position; }

    bool IsReading() const override { return true; }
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
    uint32_t GetLittleEndian(int byteCount);
    wchar_t GetWideChar();

    uint64_t m_position { 0 };
};
