#pragma once
// The compact binary archive: one set of direction-neutral calls that a writer answers by
// appending bytes and a reader by filling the values, so one serialise routine serves both.
// Its bytes are a file format.
//
// Data bytes 0x1E and 0x1F are escaped by a leading 0x1E; a lone 0x1F ends a record.
// Strings end in the mark 0x1D, and an element 0x1C or 0x1D inside one is preceded by 0x1C.
// Points are 16-bit differences from a running point that each record end sets back to
// (0, 0) unless the continuous-points flag is set.

#include <cstdint>
#include <limits>
#include <string>

class CArchive {
public:
    static constexpr uint8_t kEscape = 0x1E;
    static constexpr uint8_t kRecordEnd = 0x1F;
    static constexpr uint8_t kStringEscape = 0x1C;
    static constexpr uint8_t kStringEnd = 0x1D;

    virtual bool IsReading() const = 0;
    virtual void EndRecord() = 0;
    virtual void Serialize(bool& value) = 0;
    virtual void Serialize(wchar_t& value) = 0;
    virtual void Serialize(std::wstring& value) = 0;
    virtual void Serialize(std::string& value) = 0;
    virtual void SerializeInt8(int32_t& value) = 0;
    virtual void SerializeInt16(int32_t& value) = 0;
    virtual void SerializeInt24(int32_t& value) = 0;
    virtual void SerializeInt32(int32_t& value) = 0;
    virtual void SerializeFloat16(float& value) = 0;
    virtual void SerializeFloat24(float& value) = 0;
    // Any point with float members x and y (a CPoint): the archive itself knows no geometry.
    template <typename Point>
    void SerializePoint(Point& value)
    {
        SerializePointCoordinates(value.x, value.y);
    }
    virtual void SerializePointCoordinates(float& x, float& y) = 0;

    // The sub-version of a stream that has none.
    static constexpr int32_t kNoSubVersion = -1;

    // The format version, (4, 34) for a current course body; the minor number is also
    // called the revision or sub-version, negative when the stream has none (as a new
    // archive has). Records branch on it; it never changes the bytes.
    void SetVersion(uint32_t major, int32_t minor)
    {
        m_versionMajor = major;
        m_versionMinor = minor;
    }
    uint32_t GetVersionMajor() const { return m_versionMajor; }
    int32_t GetVersionMinor() const { return m_versionMinor; }

    // Set: record ends keep the running point, so the points of a whole stream form one chain.
    void SetContinuousPoints(bool continuous) { m_continuousPoints = continuous; }
    bool IsContinuousPoints() const { return m_continuousPoints; }

protected:
    // Archives are never deleted through the base.
    ~CArchive() = default;

    void ResetRunningPointAtRecordEnd()
    {
        if (!m_continuousPoints)
            ClearRunningPoint();
    }

    void ClearRunningPoint()
    {
        m_runningX = 0;
        m_runningY = 0;
    }

    // floor(x + 0.5) and truncation toward zero, both held to the 32-bit range (NaN gives 0).
    // Inline: every value of a record passes through them.
    static int32_t RoundToInt(float x)
    {
        // floor(x + 0.5) by truncation: a call to the library's floor costs more than the write.
        const double shifted = static_cast<double>(x) + 0.5;
        if (!(shifted > kIntLow && shifted < kIntHigh)) [[unlikely]]
            return ClampToInt(shifted);
        const auto truncated = static_cast<int32_t>(shifted);
        return truncated > shifted ? truncated - 1 : truncated;
    }
    static int32_t TruncateToInt(float x)
    {
        const double value = x;
        if (!(value > kIntLow && value < kIntHigh)) [[unlikely]]
            return ClampToInt(value);
        return static_cast<int32_t>(value);
    }

    std::string m_data;
    bool m_continuousPoints { false };
    float m_runningX { 0 };
    float m_runningY { 0 };
    uint32_t m_versionMajor { 0 };
    int32_t m_versionMinor { kNoSubVersion };

private:
    static constexpr double kIntLow = std::numeric_limits<int32_t>::min();
    static constexpr double kIntHigh = std::numeric_limits<int32_t>::max();
    // A value outside the 32-bit range has no integer to convert to: it is held at the range.
    static int32_t ClampToInt(double x);
};
