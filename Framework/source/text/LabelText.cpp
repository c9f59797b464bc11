#include "LabelText.h"

#include <algorithm>

namespace {

bool HasLetter(char32_t c) { return FoldMnemonicChar(c) != 0; }

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

bool IsWordStart(const std::wstring& text, size_t i) { return i == 0 || !HasLetter(text[i - 1]); }

int LetterIndex(char32_t upperLetter) { return static_cast<int>(upperLetter - U'A'); }

bool Differ(char32_t a, char32_t b)
{
    if (IsDigit(a))
        return a != b;
    return FoldMnemonicChar(a) != FoldMnemonicChar(b);
}

// Where `label` starts to differ from `other`, backed up to the start of that word.
int32_t DifferenceStart(const std::wstring& label, const std::wstring& other)
{
    const size_t common = std::min(label.size(), other.size());
    size_t i = 0;
    while (i < common && !Differ(label[i], other[i]))
        ++i;
    while (i > 0 && HasLetter(label[i - 1]))
        --i;
    return static_cast<int32_t>(i);
}

bool IsCandidate(const CLabelText& label) { return label.WantsMnemonic() && label.GetMnemonic() == 0; }

// Each candidate's distinctive start, from the labels it must be told from: those that want
// a mnemonic and do not outrank it.
void FindDistinctiveStarts(const std::vector<CLabelText*>& labels)
{
    for (CLabelText* label : labels) {
        if (!IsCandidate(*label))
            continue;
        int32_t start = 0;
        for (const CLabelText* other : labels) {
            if (other == label || !other->WantsMnemonic() || other->GetPriority() > label->GetPriority())
                continue;
            start = std::max(start, DifferenceStart(label->GetText(), other->GetText()));
        }
        label->ComputeScores(start);
    }
}

// Digits go to the labels whose distinctive part starts with one.
void AssignDigitMnemonics(const std::vector<CLabelText*>& labels)
{
    std::array<bool, 10> used {};
    for (const CLabelText* label : labels) {
        if (IsDigit(label->GetMnemonic()))
            used[label->GetMnemonic() - U'0'] = true;
    }
    for (;;) {
        CLabelText* chosen = nullptr;
        char32_t digit = 0;
        for (CLabelText* label : labels) {
            if (!IsCandidate(*label))
                continue;
            const size_t start = static_cast<size_t>(label->GetDistinctiveStart());
            if (start >= label->GetText().size())
                continue;
            const char32_t c = label->GetText()[start];
            if (!IsDigit(c) || used[c - U'0'])
                continue;
            // The highest priority; among equals the last.
            if (!chosen || label->GetPriority() >= chosen->GetPriority()) {
                chosen = label;
                digit = c;
            }
        }
        if (!chosen)
            return;
        chosen->SetMnemonic(digit);
        used[digit - U'0'] = true;
    }
}

// A candidate's letter scores with the taken letters at 0, scaled so that they sum to
// 8 / (k + 8) for the candidate at list position k: later labels weigh less.
std::array<float, 26> NormaliseMnemonicScores(const CLabelText& label, size_t k, const std::array<bool, 26>& used)
{
    std::array<float, 26> weights {};
    float sum = 0;
    for (int letter = 0; letter < 26; ++letter) {
        weights[letter] = used[letter] ? 0 : label.GetLetterScore(static_cast<char32_t>(U'A' + letter));
        sum += weights[letter];
    }
    if (sum > 0) {
        const float scale = 8 / ((static_cast<float>(k) + 8) * sum);
        for (float& weight : weights)
            weight *= scale;
    }
    return weights;
}

// Letters: each round the candidate that needs a free letter most, against the demand of
// all the others, takes it.
void AssignLetterMnemonics(const std::vector<CLabelText*>& labels)
{
    std::array<bool, 26> used {};
    for (const CLabelText* label : labels) {
        const char32_t m = label->GetMnemonic();
        if (m >= U'A' && m <= U'Z')
            used[LetterIndex(m)] = true;
    }
    for (;;) {
        // a. Every candidate's weights and the demand for each letter.
        std::vector<std::array<float, 26>> weights(labels.size());
        std::array<float, 26> demand {};
        for (size_t k = 0; k < labels.size(); ++k) {
            if (!IsCandidate(*labels[k]))
                continue;
            weights[k] = NormaliseMnemonicScores(*labels[k], k, used);
            for (int letter = 0; letter < 26; ++letter)
                demand[letter] += weights[k][letter];
        }

        // b. The best weight against its demand, among the highest priority; the first found
        // on a tie.
        CLabelText* winner = nullptr;
        int winnerLetter = 0;
        float best = 0;
        for (size_t k = 0; k < labels.size(); ++k) {
            CLabelText* label = labels[k];
            if (!IsCandidate(*label))
                continue;
            int letter = -1;
            float value = 0;
            for (int l = 0; l < 26; ++l) {
                const float weight = weights[k][l];
                if (weight > 0 && (letter < 0 || weight * weight / demand[l] > value)) {
                    letter = l;
                    value = weight * weight / demand[l];
                }
            }
            if (letter < 0)
                continue;
            const bool outranks = winner && label->GetPriority() > winner->GetPriority();
            const bool ranksEqual = winner && label->GetPriority() == winner->GetPriority();
            if (!winner || outranks || (ranksEqual && value > best)) {
                winner = label;
                winnerLetter = letter;
                best = value;
            }
        }

        // c. None left: done.
        if (!winner)
            return;
        used[winnerLetter] = true;
        winner->SetMnemonic(static_cast<char32_t>(U'A' + winnerLetter));
    }
}

}

char32_t FoldMnemonicChar(char32_t c)
{
    if (c >= U'a' && c <= U'z')
        return c - U'a' + U'A';
    if (c >= U'A' && c <= U'Z')
        return c;
    // The Latin-1 letters with accents, upper-case from 0xC0 and lower-case from 0xE0 alike.
    if (c < 0xC0 || c > 0xFF)
        return 0;
    if (c == 0xFF)
        return U'Y';
    switch (c & ~0x20u) {
    case 0xC0: case 0xC1: case 0xC2: case 0xC3: case 0xC4: case 0xC5:
        return U'A';
    case 0xC7:
        return U'C';
    case 0xC8: case 0xC9: case 0xCA: case 0xCB:
        return U'E';
    case 0xCC: case 0xCD: case 0xCE: case 0xCF:
        return U'I';
    case 0xD1:
        return U'N';
    case 0xD2: case 0xD3: case 0xD4: case 0xD5: case 0xD6:
        return U'O';
    case 0xD9: case 0xDA: case 0xDB: case 0xDC:
        return U'U';
    case 0xDD:
        return U'Y';
    default:
        return 0;
    }
}

void CLabelText::SetText(const std::wstring& text)
{
    m_text = text;
    PlaceMnemonic();
}

void CLabelText::SetWantsMnemonic(bool wants)
{
    m_wantsMnemonic = wants;
    if (!wants)
        SetMnemonic(0);
}

void CLabelText::SetMnemonic(char32_t mnemonic)
{
    m_mnemonic = mnemonic;
    PlaceMnemonic();
}

void CLabelText::PlaceMnemonic()
{
    m_mnemonicIndex = -1;
    if (m_mnemonic == 0)
        return;
    if (IsDigit(m_mnemonic)) {
        const size_t at = m_text.find(static_cast<wchar_t>(m_mnemonic));
        if (at != std::wstring::npos)
            m_mnemonicIndex = static_cast<int32_t>(at);
    } else {
        float best = -1;
        for (size_t i = 0; i < m_text.size(); ++i) {
            if (FoldMnemonicChar(m_text[i]) != m_mnemonic)
                continue;
            const float score = ScorePosition(static_cast<int32_t>(i));
            if (score > best) {
                best = score;
                m_mnemonicIndex = static_cast<int32_t>(i);
            }
        }
    }
    if (m_mnemonicIndex < 0)
        m_mnemonic = 0;
}

std::wstring CLabelText::GetMarkedText() const
{
    std::wstring marked;
    for (size_t i = 0; i < m_text.size(); ++i) {
        if (static_cast<int32_t>(i) == m_mnemonicIndex)
            marked += L'&';
        if (m_text[i] == L'&')
            marked += L'&';
        marked += m_text[i];
    }
    return marked;
}

void CLabelText::ComputeScores(int32_t distinctiveStart)
{
    m_distinctiveStart = distinctiveStart;
    m_letterScores.fill(0);
    for (size_t i = 0; i < m_text.size(); ++i) {
        const char32_t letter = FoldMnemonicChar(m_text[i]);
        if (letter == 0)
            continue;
        float& score = m_letterScores[LetterIndex(letter)];
        score = std::max(score, ScorePosition(static_cast<int32_t>(i)));
    }
}

float CLabelText::GetLetterScore(char32_t upperLetter) const
{
    if (upperLetter < U'A' || upperLetter > U'Z')
        return 0;
    return m_letterScores[LetterIndex(upperLetter)];
}

float CLabelText::ScorePosition(int32_t i) const
{
    // Positions from the distinctive start weigh 25 times more, counted from it.
    const bool distinctive = i >= m_distinctiveStart;
    const int32_t d = distinctive ? m_distinctiveStart : 0;
    float w = distinctive ? 25.0f : 1.0f;
    if (i >= 0 && static_cast<size_t>(i) < m_text.size() && IsWordStart(m_text, static_cast<size_t>(i))) {
        const wchar_t c = m_text[static_cast<size_t>(i)];
        w *= (c >= L'A' && c <= L'Z') ? 10.0f : 4.0f;
    }
    return 3.0f / static_cast<float>((i - d) + 3) * w;
}

void AssignMnemonics(const std::vector<CLabelText*>& labels)
{
    FindDistinctiveStarts(labels);
    AssignDigitMnemonics(labels);
    AssignLetterMnemonics(labels);
}
