#pragma once
// The fields a kind reads from the rest of its line in the old plain-text format.

#include <istream>
#include <string>

// The next whole number, or the fallback when there is none; the stream is left failed then.
inline long long ReadLegacyInteger(std::istream& line, long long fallback)
{
    long long value = 0;
    if (line >> value)
        return value;
    return fallback;
}

// The next word, empty when there is none.
inline std::string ReadLegacyWord(std::istream& line)
{
    std::string word;
    line >> word;
    return word;
}
