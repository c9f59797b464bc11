#pragma once
// Hyphenation by Liang's algorithm over the TeX US-English patterns. A pattern is a run of
// letters ("." for a word's end) with level digits between them; the levels that the patterns
// matching a word give each gap decide: an odd level allows a break there.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The 4447 patterns of TeX's hyphen.tex and its 14 exception words as whole-word patterns
// (level 7 at each allowed break, 6 between the other letters), sorted by PatternLess,
// followed by a null pointer. Generated from hyphen.tex by tools/gen-hyphen-patterns.py.
extern const char* const gHyphenPatterns[];

// The number of patterns before the null pointer, counted on the first call.
int32_t GetHyphenPatternCount();

// Compares the letters of two patterns, digits skipped on both sides; "." sorts before the
// letters, and a pattern that ends first is the smaller.
bool PatternLess(const char* a, const char* b);

// The letter a character counts as for the patterns: a to z as they are, A to Z in lower case,
// the Latin-1 letters 192 to 255 without their accents; "." for any other character.
char FoldLatin1(wchar_t c);
// A to Z, a to z, and the Latin-1 letters 192 to 255 but the multiplication and division signs.
bool IsWordLetter(wchar_t c);

class CHyphenator {
public:
    CHyphenator();

    // Folds the letters into the dotted word and computes its levels: `GetLevel(k)` is the level
    // of the gap before character k of the dotted word (gap k + 1 is before letter k). Gaps
    // start at -2 x their distance from the nearer end, so the middle of a word is lowest.
    void ApplyPatterns(std::wstring_view letters);

    const std::string& GetDottedWord() const { return m_word; }
    int32_t GetLevel(int32_t gap) const { return m_levels[static_cast<size_t>(gap)]; }

private:
    std::string m_word;
    std::vector<int32_t> m_levels;
};

// The result of a search for a hyphenation point.
struct CHyphenPoint {
    // An odd level was met: `position` is the rightmost allowed break in the range.
    bool found { false };
    // A break at p falls between text[p - 1] and text[p]. When not found, the gap of lowest
    // level in the last word examined, or 0 when no gap was examined.
    int32_t position { 0 };
};

// Searches the words of the text that end after `minPosition`, from `maxPosition` leftwards,
// for a break position in [minPosition, maxPosition] that lies inside a word. A word is read
// no further than 64 letters past either end of the range: a longer one is hyphenated as if
// it ended there, so that the search costs the range, not the word.
CHyphenPoint Hyphenate(CHyphenator& hyphenator, const std::wstring& text, int32_t minPosition, int32_t maxPosition);
