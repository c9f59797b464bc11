#include "Hyphenator.h"

#include <algorithm>
#include <cctype>
#include <string_view>

const char* const gHyphenPatterns[] = {
#include "HyphenPatterns.inc"
    nullptr,
};

namespace {
// Room for the dotted words of ordinary text, so that hyphenating does not allocate.
constexpr size_t kWordRoom = 50;
// How far past the range of a search a word is read; a longer one counts as ending there.
// Patterns are at most 15 letters, so none laid over such an end reaches into the range.
constexpr int32_t kWordReach = 64;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// -1, 0 or 1 as the letters of the pattern compare with `letters` (which has no digits).
int CompareLetters(const char* pattern, std::string_view letters)
{
    size_t k = 0;
    for (;; ++pattern) {
        if (IsDigit(*pattern))
            continue;
        const bool patternEnded = *pattern == '\0';
        const bool lettersEnded = k == letters.size();
        if (patternEnded || lettersEnded)
            return patternEnded == lettersEnded ? 0 : (patternEnded ? -1 : 1);
        if (*pattern != letters[k])
            return static_cast<unsigned char>(*pattern) < static_cast<unsigned char>(letters[k]) ? -1 : 1;
        ++k;
    }
}

// Whether the pattern's letters begin with `letters`.
bool StartsWithLetters(const char* pattern, std::string_view letters)
{
    size_t k = 0;
    for (; *pattern != '\0' && k < letters.size(); ++pattern) {
        if (IsDigit(*pattern))
            continue;
        if (*pattern != letters[k])
            return false;
        ++k;
    }
    return k == letters.size();
}

// Raises each gap the pattern's digits stand in, the pattern laid over the word from `start`.
void RaiseLevels(const char* pattern, int32_t start, std::vector<int32_t>& levels)
{
    int32_t gap = start;
    for (; *pattern != '\0'; ++pattern) {
        if (IsDigit(*pattern)) {
            int32_t& level = levels[static_cast<size_t>(gap)];
            level = std::max(level, static_cast<int32_t>(*pattern - '0'));
        } else {
            ++gap;
        }
    }
}
}

int32_t GetHyphenPatternCount()
{
    static const int32_t count = [] {
        int32_t n = 0;
        while (gHyphenPatterns[n])
            ++n;
        return n;
    }();
    return count;
}

bool PatternLess(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        while (IsDigit(*a))
            ++a;
        while (IsDigit(*b))
            ++b;
        if (*a == '\0' || *b == '\0')
            return *a == '\0' && *b != '\0';
        if (*a != *b)
            return static_cast<unsigned char>(*a) < static_cast<unsigned char>(*b);
    }
}

char FoldLatin1(wchar_t c)
{
    static constexpr std::string_view kLatin1Folding =
        "aaaaaaaceeeeiiiidnooooo.ouuuuytsaaaaaaaceeeeiiiitnooooo.ouuuuyty";
    if (c >= L'a' && c <= L'z')
        return static_cast<char>(c);
    if (c >= L'A' && c <= L'Z')
        return static_cast<char>(c - L'A' + 'a');
    if (c >= 192 && c <= 255)
        return kLatin1Folding[static_cast<size_t>(c - 192)];
    return '.';
}

bool IsWordLetter(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= 192 && c <= 255 && c != 215 && c != 247);
}

CHyphenator::CHyphenator()
{
    m_word.reserve(kWordRoom);
    m_levels.reserve(kWordRoom);
}

void CHyphenator::ApplyPatterns(std::wstring_view letters)
{
    m_word.assign(1, '.');
    for (wchar_t c : letters)
        m_word.push_back(FoldLatin1(c));
    m_word.push_back('.');
    const auto n = static_cast<int32_t>(m_word.size());

    // Gaps near the middle of the word start lowest. One gap more than characters, for a
    // pattern digit after the final dot.
    m_levels.resize(static_cast<size_t>(n) + 1);
    for (int32_t k = 0; k <= n; ++k)
        m_levels[static_cast<size_t>(k)] = -2 * std::min(k, n - k);

    // Every substring of two characters or more that is a pattern raises the gaps it
    // covers. The table is searched for each start from where the shorter substring left off,
    // and the search stops once no pattern begins with the substring.
    const char* const* const begin = gHyphenPatterns;
    const char* const* const end = gHyphenPatterns + GetHyphenPatternCount();
    const std::string_view word(m_word);
    for (int32_t i = 0; i + 2 <= n; ++i) {
        const char* const* from = begin;
        for (int32_t length = 2; i + length <= n; ++length) {
            const std::string_view piece = word.substr(static_cast<size_t>(i), static_cast<size_t>(length));
            from = std::lower_bound(from, end, piece,
                                    [](const char* pattern, std::string_view s) { return CompareLetters(pattern, s) < 0; });
            // Nothing longer can match.
            if (from == end || !StartsWithLetters(*from, piece))
                break;
            if (CompareLetters(*from, piece) == 0)
                RaiseLevels(*from, i, m_levels);
        }
    }
}

CHyphenPoint Hyphenate(CHyphenator& hyphenator, const std::wstring& text, int32_t minPosition, int32_t maxPosition)
{
    const auto n = static_cast<int32_t>(text.size());
    const auto letterAt = [&text](int32_t i) { return IsWordLetter(text[static_cast<size_t>(i)]); };
    const int32_t low = std::clamp(minPosition, 0, n);
    const int32_t high = std::clamp(maxPosition, 0, n);
    // What is read of the text: the range and the reach of a word on either side of it.
    const int32_t readFrom = std::max(low - kWordReach, 0);
    const int32_t readTo = n - high > kWordReach ? high + kWordReach : n;
    CHyphenPoint point;
    int32_t best = 1000;
    int32_t start = high;
    for (;;) {
        // The word around the start, when the start lies inside one, else the one before it.
        int32_t wordEnd = start;
        while (wordEnd > 0 && wordEnd < readTo && letterAt(wordEnd - 1) && letterAt(wordEnd))
            ++wordEnd;
        while (wordEnd > low && !letterAt(wordEnd - 1))
            --wordEnd;
        if (wordEnd < 2 || wordEnd <= low)
            return point;
        int32_t wordStart = wordEnd;
        while (wordStart > readFrom && letterAt(wordStart - 1))
            --wordStart;

        // Its levels.
        hyphenator.ApplyPatterns(std::wstring_view(text).substr(static_cast<size_t>(wordStart),
                                                                 static_cast<size_t>(wordEnd - wordStart)));

        // The rightmost odd gap in range wins; else remember the lowest. Character c of the
        // text is character c - wordStart + 1 of the dotted word.
        const int32_t last = std::min(wordEnd - 1, high);
        const int32_t first = std::max(wordStart + 1, low);
        for (int32_t c = last; c >= first; --c) {
            const int32_t level = hyphenator.GetLevel(c - wordStart + 1);
            if (level % 2 != 0) {
                point.found = true;
                point.position = c;
                return point;
            }
            if (level < best) {
                point.position = c;
                best = level;
            }
        }

        // The word before, unless it ends before the range.
        if (wordStart <= low)
            return point;
        start = wordStart;
    }
}
