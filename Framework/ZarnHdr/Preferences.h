#pragma once
// The user's preferences: integers, wide strings and byte strings under wide-string keys,
// kept by the platform and written through at every change. Reading never fails: a
// missing value, or one of another kind, gives the caller's default.

#include <cstdint>
#include <limits>
#include <string>

void SetPrefString(const std::wstring& key, const std::wstring& value);
std::wstring GetPrefString(const std::wstring& key, const std::wstring& fallback);

// Byte strings are kept as one character per byte.
void SetPrefString(const std::wstring& key, const std::string& bytes);
std::string GetPrefString(const std::wstring& key, const std::string& fallback);

void SetPrefInt(const std::wstring& key, int32_t value);
int32_t GetPrefInt(const std::wstring& key, int32_t fallback);

// The integers a reader can use, both ends included. A settings file edited by hand, or
// written by another program, may hold any integer under any key.
struct CPrefRange {
    int32_t low { std::numeric_limits<int32_t>::min() };
    int32_t high { std::numeric_limits<int32_t>::max() };

    bool Holds(int32_t value) const { return low <= value && value <= high; }
};

// The stored integer when the range holds it; otherwise, as for a missing or mistyped value,
// the fallback, given back as it is.
int32_t GetPrefInt(const std::wstring& key, int32_t fallback, CPrefRange range);

// Stores a float as the whole number it truncates to. A float beyond the 32-bit integers is
// held at their range, and NaN is stored as 0.
void SetPrefWhole(const std::wstring& key, float value);

// A count that moves whenever a read may give another value than before: at every write, when
// the file, looked at as a read looks at it, holds what another process wrote, and when a read
// watcher is set. A caller may keep what it made of a value while the count stays.
uint64_t GetPrefGeneration();

// Tests find the keys a program reads: the watcher sees every read, with the kind asked for,
// before the store answers it. Null ends the watch.
enum class PrefKind { Integer, String };
using PrefReadWatcher = void (*)(const std::wstring& key, PrefKind kind);
void SetPrefReadWatcher(PrefReadWatcher watcher);

// Tests count how often the store has looked at its file on disk for what another process wrote.
uint64_t GetPrefFileLooks();
