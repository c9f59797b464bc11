#pragma once
// A wide text together with the platform's string made from it, for every title, label and
// field value that goes to a native control. Each character is one code point both ways:
// one above U+FFFF is a surrogate pair in the platform's string, and a pair read from the
// platform is one character. What is no code point becomes U+FFFD in the other form.

#include <memory>
#include <string>

class CPlatformString {
public:
    // The platform's string; only the platform layer sees inside it.
    struct CNative;

    CPlatformString();
    explicit CPlatformString(const std::wstring& text);

    // Takes the platform's string and reads its code points into the wide text.
    void FromNative(const CNative& native);
    // Replaces the wide text and the platform's string.
    void SetText(const std::wstring& text);

    const std::wstring& GetText() const { return m_text; }
    const CNative& GetNative() const { return *m_native; }

private:
    std::wstring m_text;
    // Copies share the platform's string, which never changes once made.
    std::shared_ptr<const CNative> m_native {};
};
