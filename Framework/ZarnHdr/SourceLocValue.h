#pragma once
// A checkpoint that also keeps the value last recorded at its site, for the crash log.

#include "Color.h"
#include "SourceLoc.h"

#include <ostream>
#include <string>

std::ostream& PrintPointer(std::ostream& out, const void* p);
std::ostream& PrintEscaped(std::ostream& out, const std::string& s);
std::ostream& PrintEscapedWide(std::ostream& out, const std::wstring& s);
std::ostream& PrintColor(std::ostream& out, CColor c);

// The printed form of each value type a checkpoint may keep. A class of a higher layer gives
// its own overload beside it (the geometry values in Geometry.h), found by argument lookup.
inline void PrintCheckpointValue(std::ostream& out, int32_t v) { out << v; }
inline void PrintCheckpointValue(std::ostream& out, bool v) { out << (v ? 'T' : 'F'); }
inline void PrintCheckpointValue(std::ostream& out, float v) { out << v; }
inline void PrintCheckpointValue(std::ostream& out, const void* v) { PrintPointer(out, v); }
inline void PrintCheckpointValue(std::ostream& out, const std::string& v) { PrintEscaped(out, v); }
inline void PrintCheckpointValue(std::ostream& out, const std::wstring& v) { PrintEscapedWide(out, v); }
inline void PrintCheckpointValue(std::ostream& out, CColor v) { PrintColor(out, v); }

template <typename T>
class CSourceLocValue : public CSourceLoc {
public:
    CSourceLocValue(const char* file, uint32_t line) : CSourceLoc(file, line) {}

    void PrintValue(std::ostream& out) const override { PrintCheckpointValue(out, m_value); }

    T m_value {};

protected:
    ~CSourceLocValue() = default;
};
