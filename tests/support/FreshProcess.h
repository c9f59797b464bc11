#pragma once
// For tests of what happens first in a process (tables that only grow, flags set once per
// run, preferences not yet written): the statements run in a child process that starts
// afresh, with a private home of its own, and the test fails when any expectation among
// them fails, a failed check they did not declare included.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// Points the next child process at a new, empty home; removes it when it goes. In the child
// itself it does nothing.
class CFreshHome {
public:
    CFreshHome();
    ~CFreshHome();
    CFreshHome(const CFreshHome&) = delete;
    CFreshHome& operator=(const CFreshHome&) = delete;

private:
    std::string m_home;
    std::string m_parentHome;
};

// Variadic, since the statements may hold commas outside parentheses; the lambda keeps them
// in parentheses for EXPECT_EXIT.
#define EXPECT_IN_FRESH_PROCESS(...) \
    do { \
        const CFreshHome freshHome_; \
        EXPECT_EXIT(([&] { __VA_ARGS__; }(), std::_Exit(::testing::Test::HasFailure() ? 1 : 0)), \
                    testing::ExitedWithCode(0), ""); \
    } while (0)
