#pragma once
// What every fuzz program shares. A failed check is the program's own mistake, never the
// answer to bytes from outside, so under the fuzzers it counts as a crash: the support
// installs an observer of the error log that aborts at the first report, whatever its
// severity. A property that a target finds broken aborts the same way.

#include <cstddef>
#include <cstdint>
#include <string>

// The neighbouring state that CompressedBlockFuzz inflates against, as undo steps do.
inline const std::string kFuzzDictionary = "course 4.34 ring 40 x 30; obstacles: jump, tunnel, weave poles, table";

// Aborts, naming what does not hold, when `holds` is false.
void FuzzRequire(bool holds, const char* what);

// Takes bytes off the front of a fuzz input; past its end every read gives zeros and empty
// strings, so that any input is a complete script.
class CFuzzInput {
public:
    CFuzzInput(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool AtEnd() const { return m_at >= m_size; }
    uint8_t TakeByte() { return AtEnd() ? 0 : m_data[m_at++]; }
    uint16_t TakeUint16();
    // A length byte, then that many bytes (fewer at the end of the input).
    std::string TakeShortString();
    // Everything left.
    std::string TakeRest();

private:
    const uint8_t* m_data { nullptr };
    size_t m_size { 0 };
    size_t m_at { 0 };
};
