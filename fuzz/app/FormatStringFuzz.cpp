// Messages filled with texts from outside (paths, addresses, names typed or read), among the
// framework's and the application's texts alike.
//
// Input: the message (two bytes), the number of arguments, then each argument as UTF-8
// behind a length byte. Whatever the arguments hold, the message must come out as it does
// with plain stand-ins put in their places and then replaced by the arguments.

#include "FuzzSupport.h"
#include "StringTable.h"
#include "Utf8.h"

#include <array>
#include <vector>

namespace {

// Private-use characters, which no message holds.
constexpr wchar_t kFirstStandIn = 0xE000;
constexpr size_t kMaxArguments = 9;

std::wstring Format(CStringTable::Id id, const std::vector<std::wstring>& arguments)
{
    std::array<const std::wstring*, kMaxArguments + 1> pointers {};
    for (size_t k = 0; k < arguments.size(); ++k)
        pointers[k] = &arguments[k];
    std::wstring result;
    FormatString(id, pointers.data(), result);
    return result;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CFuzzInput input(data, size);
    const auto count = static_cast<CStringTable::Id>(CStringTable::kLastId - CStringTable::kFirstId + 1);
    const CStringTable::Id id = CStringTable::kFirstId + input.TakeUint16() % count;
    std::vector<std::wstring> arguments(input.TakeByte() % (kMaxArguments + 1));
    std::vector<std::wstring> standIns;
    for (std::wstring& argument : arguments) {
        argument = CUtf8::Decode(input.TakeShortString());
        standIns.emplace_back(1, static_cast<wchar_t>(kFirstStandIn + standIns.size()));
    }

    std::wstring expected;
    for (wchar_t c : Format(id, standIns)) {
        const size_t k = static_cast<size_t>(c - kFirstStandIn);
        if (c >= kFirstStandIn && k < arguments.size())
            expected += arguments[k];
        else
            expected.push_back(c);
    }
    FuzzRequire(Format(id, arguments) == expected, "an argument's text changes nothing else in the message");
    return 0;
}
