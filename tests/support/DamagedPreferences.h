#pragma once
// A preference store damaged at every key a program reads, as a settings file edited by hand
// or written by another program may be. The keys are found by watching the store while a
// session runs on it; then each one gets a damaged value and the session runs again, until no
// new key turns up (a value read may lead to keys not read before).

#include "Preferences.h"

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>

// What a damaged store holds under every key read: a value of the kind read, or, where none
// is given, one of the other kind.
struct CDamage {
    const char* name;
    std::optional<int32_t> integer;
    std::optional<std::wstring> text;
};

inline void PrintTo(const CDamage& damage, std::ostream* out)
{
    *out << damage.name;
}

// Every byte value and a character beyond the first plane.
inline std::wstring OddText()
{
    std::wstring text;
    for (wchar_t c = 0; c < 256; ++c)
        text += c;
    return text + L"\U0001F415";
}

// Watches the store while it lives.
class CDamagedPreferences {
public:
    CDamagedPreferences()
    {
        KeysRead().clear();
        SetPrefReadWatcher(NoteRead);
    }
    ~CDamagedPreferences() { SetPrefReadWatcher(nullptr); }
    CDamagedPreferences(const CDamagedPreferences&) = delete;
    CDamagedPreferences& operator=(const CDamagedPreferences&) = delete;

    // Every key read so far, with the kind it was first read as.
    static const std::map<std::wstring, PrefKind>& GetKeysRead() { return KeysRead(); }

    // The session's result on a store damaged at every key read, the session run again until
    // it reads no new key.
    template <typename Session>
    static auto RunDamaged(const CDamage& damage, Session session)
    {
        size_t known = 0;
        decltype(session()) result;
        do {
            known = KeysRead().size();
            Damage(damage);
            result = session();
        } while (KeysRead().size() > known);
        return result;
    }

private:
    static std::map<std::wstring, PrefKind>& KeysRead()
    {
        static std::map<std::wstring, PrefKind> keys;
        return keys;
    }

    static void NoteRead(const std::wstring& key, PrefKind kind) { KeysRead().emplace(key, kind); }

    static void Damage(const CDamage& damage)
    {
        for (const auto& [key, kind] : KeysRead()) {
            if (kind == PrefKind::Integer && damage.integer)
                SetPrefInt(key, *damage.integer);
            else if (kind == PrefKind::Integer)
                SetPrefString(key, std::wstring(L"12"));
            else if (damage.text)
                SetPrefString(key, *damage.text);
            else
                SetPrefInt(key, 12);
        }
    }
};
