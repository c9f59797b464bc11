#include "Base64.h"

#include "Check.h"

#include <array>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kNotInAlphabet = -1;

// The six-bit value of each 7-bit character, or kNotInAlphabet.
constexpr std::array<int8_t, 128> MakeDecodeTable()
{
    std::array<int8_t, 128> table {};
    table.fill(kNotInAlphabet);
    for (int8_t i = 0; i < 64; ++i)
        table[static_cast<uint8_t>(kAlphabet[i])] = i;
    return table;
}

constexpr std::array<int8_t, 128> kDecodeTable = MakeDecodeTable();

// Appends characters, breaking the line before a character when the line is full.
class CLineWriter {
public:
    CLineWriter(std::string& out, uint32_t lineLength) : m_out(out), m_lineLength(lineLength) {}

    void Put(char c)
    {
        if (m_lineLength > 0 && m_column == m_lineLength) {
            m_out += "\r\n";
            m_column = 0;
        }
        m_out.push_back(c);
        ++m_column;
    }

private:
    std::string& m_out;
    uint32_t m_lineLength { 0 };
    uint32_t m_column { 0 };
};

}

std::string CBase64::Encode(const void* bytes, size_t count, uint32_t lineLength)
{
    // A length that splits groups is used all the same.
    ZCHECK(lineLength % 4 == 0);

    // Room for the characters and the line breaks.
    const size_t characters = 4 * ((count + 2) / 3);
    std::string out;
    out.reserve(characters + (lineLength > 0 ? 2 * (characters / lineLength) : 0));
    CLineWriter line(out, lineLength);

    // Six bits per character, most significant first; the last group is filled with zeros.
    const auto* in = static_cast<const uint8_t*>(bytes);
    size_t i = 0;
    for (; i + 3 <= count; i += 3) {
        const uint32_t group = (uint32_t { in[i] } << 16) | (uint32_t { in[i + 1] } << 8) | in[i + 2];
        line.Put(kAlphabet[group >> 18]);
        line.Put(kAlphabet[(group >> 12) & 0x3F]);
        line.Put(kAlphabet[(group >> 6) & 0x3F]);
        line.Put(kAlphabet[group & 0x3F]);
    }
    const size_t left = count - i;
    if (left == 0)
        return out;
    const uint32_t group = (uint32_t { in[i] } << 16) | (left == 2 ? uint32_t { in[i + 1] } << 8 : 0);
    line.Put(kAlphabet[group >> 18]);
    line.Put(kAlphabet[(group >> 12) & 0x3F]);
    if (left == 2)
        line.Put(kAlphabet[(group >> 6) & 0x3F]);

    // The padding joins the last line.
    out += left == 1 ? "==" : "=";
    return out;
}

std::string CBase64::Decode(const std::string& text)
{
    std::string out;
    out.reserve(text.size() * 3 / 4);
    uint32_t bits = 0;
    int waiting = 0;
    for (char c : text) {
        const int8_t value = kDecodeTable[static_cast<uint8_t>(c) & 0x7F];
        if (value == kNotInAlphabet)
            continue;
        bits = (bits << 6) | static_cast<uint32_t>(value);
        waiting += 6;
        if (waiting >= 8) {
            waiting -= 8;
            out.push_back(static_cast<char>((bits >> waiting) & 0xFF));
        }
    }
    return out;
}
