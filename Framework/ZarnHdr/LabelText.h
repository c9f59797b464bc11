#pragma once
// The label of a menu, a menu item, a button, a check box, a radio button or a static text,
// with its mnemonic: the one letter or digit that, marked in the text, picks the label from the
// keyboard. Labels shown together (one menu's items, one dialog's controls) get distinct
// mnemonics from AssignMnemonics, which scores every position of every label and lets the
// labels that need a letter most take it first.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CLabelText {
public:
    CLabelText() = default;
    explicit CLabelText(std::wstring text) : m_text(std::move(text)) {}

    // Stores the text and places the current mnemonic in it again (cleared when it no longer
    // occurs in the new text).
    void SetText(const std::wstring& text);
    const std::wstring& GetText() const { return m_text; }

    // A label that wants none is left out of AssignMnemonics; turning it off clears the mnemonic.
    void SetWantsMnemonic(bool wants);
    bool WantsMnemonic() const { return m_wantsMnemonic; }

    // Higher priorities choose first (the dialog's help button takes 10).
    void SetPriority(int32_t priority) { m_priority = priority; }
    int32_t GetPriority() const { return m_priority; }

    // A digit goes to its first occurrence in the text, a letter (compared folded) to its
    // best-scoring position; when neither occurs, the mnemonic is cleared. 0 clears it.
    void SetMnemonic(char32_t mnemonic);
    // An upper-case letter or a digit; 0 for none.
    char32_t GetMnemonic() const { return m_mnemonic; }
    // The position of the mnemonic in the text; -1 for none.
    int32_t GetMnemonicIndex() const { return m_mnemonicIndex; }

    // The text with "&" before the mnemonic and every literal "&" doubled, as the platform's
    // menus and buttons show it.
    std::wstring GetMarkedText() const;

    // The position from which this label differs from its neighbours, and the best position
    // score of each letter from it.
    void ComputeScores(int32_t distinctiveStart);
    int32_t GetDistinctiveStart() const { return m_distinctiveStart; }
    float GetLetterScore(char32_t upperLetter) const;
    // How well position i suits the mnemonic: early positions, word starts and upper-case
    // letters score higher, positions from the distinctive start most.
    float ScorePosition(int32_t i) const;

private:
    void PlaceMnemonic();

    std::wstring m_text;
    bool m_wantsMnemonic { true };
    int32_t m_priority { 0 };
    char32_t m_mnemonic { 0 };
    int32_t m_mnemonicIndex { -1 };
    int32_t m_distinctiveStart { 0 };
    std::array<float, 26> m_letterScores {};
};

// The letter that a character counts as for mnemonics: "a" to "z" upper-cased, the Latin-1
// letters with accents folded to their base letter (É to E, ñ to N); 0 for every other
// character (digits, punctuation, Æ, ß).
char32_t FoldMnemonicChar(char32_t c);

// Gives every label of the list that wants a mnemonic and has none a distinct one: digits
// first to labels whose distinctive part starts with one, then letters by demand. Mnemonics
// already set are kept and their characters are not given again. A label for which no free
// character is left keeps none.
void AssignMnemonics(const std::vector<CLabelText*>& labels);
