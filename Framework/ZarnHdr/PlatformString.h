#pragma once
// A wide text together with the platform's string made from it, for every title, label and
// field value that goes to a native control. Each character's low 16 bits become one UTF-16
// unit and each unit comes back as one character: characters above U+FFFF are not
// represented, and a surrogate pair read from the platform stays two characters.

#include <memory>
#include <string>

class CPlatformString {
public:
    // The platform's string; only the platform layer sees inside it.
    struct CNative;

    CPlatformString();
    explicit CPlatformString(const std::wstring& text);

    // Takes the platform's string and reads its units into the wide text.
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
