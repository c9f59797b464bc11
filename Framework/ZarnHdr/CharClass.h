#pragma once
// Character classes of formatted text, by the Unicode standard's general categories as Qt's
// QChar tells them, never by the C library's locale: the answers do not change with the
// user's locale.

// A letter or a number (general categories L and N); false for codes beyond U+10FFFF.
bool IsLetterOrDigit(char32_t c);
