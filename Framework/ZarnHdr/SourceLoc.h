#pragma once
// Static checkpoints: every check or trace site owns one; the global pass counter stamps a
// site each time execution passes it, so the stamps order the sites by their last pass.

#include <cstdint>
#include <iosfwd>

// The process-wide pass counter, 0 at start; passing a site adds 1 before the stamp.
extern uint32_t g_sourceLocCounter;

class CSourceLoc {
public:
    // `file` may be a full path (__FILE__): the stem is its last component without suffix.
    CSourceLoc(const char* file, uint32_t line);

    void Pass() { m_stamp = ++g_sourceLocCounter; }
    void Print(std::ostream& out) const;
    virtual void PrintValue(std::ostream&) const {}

    const char* m_stem { nullptr };
    uint32_t m_line { 0 };
    uint32_t m_stamp { 0 };

protected:
    // Checkpoints are function-local statics never destroyed through a base pointer.
    ~CSourceLoc() = default;
};
