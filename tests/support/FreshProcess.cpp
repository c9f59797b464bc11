#include "FreshProcess.h"

#include "PrivateHome.h"

#include <filesystem>

namespace {

// Set for the child, so that its own pass through the test makes no further home.
constexpr const char* kChildVariable = "TREVALLE_FRESH_CHILD";
// The test main's private home, which children inherit.
constexpr const char* kHomeVariable = "TREVALLE_TEST_HOME";

}

CFreshHome::CFreshHome()
{
    if (getenv(kChildVariable))
        return;
    m_home = MakeTemporaryFolder("trevalle-fresh");
    if (m_home.empty())
        return;
    if (const char* parent = getenv(kHomeVariable))
        m_parentHome = parent;
    setenv(kHomeVariable, m_home.c_str(), 1);
    setenv(kChildVariable, "1", 1);
}

CFreshHome::~CFreshHome()
{
    if (m_home.empty())
        return;
    unsetenv(kChildVariable);
    if (m_parentHome.empty())
        unsetenv(kHomeVariable);
    else
        setenv(kHomeVariable, m_parentHome.c_str(), 1);
    std::error_code ignored;
    std::filesystem::remove_all(m_home, ignored);
}
