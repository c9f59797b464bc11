/*
 * Matches each reported failed check against the expectations in scope, chained from the innermost
 * outward. The nearest one with the same stem counts it. A report that none claims fails the test,
 * and so does an expectation that ends with no report.
 */
#include "ExpectedCheck.h"

#include "ErrorLog.h"
#include "SourceLoc.h"

#include <gtest/gtest.h>

namespace {

CExpectedCheck* g_innermost = nullptr;

}

class CCheckWatcher final : public testing::EmptyTestEventListener {
public:
    static void OnReport(int severity, const CSourceLoc* site)
    {
        const std::string stem = site && site->m_stem ? site->m_stem : "";
        // With two nested expectations of one stem, a single report counts for the inner, so the
        // outer fails at its end.
        for (CExpectedCheck* expected = g_innermost; expected; expected = expected->m_outer) {
            if (expected->m_stem == stem) {
                ++expected->m_count;
                return;
            }
        }
        ADD_FAILURE() << "undeclared failed check at " << (stem.empty() ? "?" : stem) << ':'
                      << (site ? site->m_line : 0) << " (severity " << severity << ')';
    }

    void OnTestStart(const testing::TestInfo&) override { CErrorLog::ForgetReports(); }
};

CExpectedCheck::CExpectedCheck(std::string stem)
    : m_stem(std::move(stem))
    , m_outer(g_innermost)
{
    g_innermost = this;
}

CExpectedCheck::~CExpectedCheck()
{
    // Holds only if expectations end in reverse order of construction.
    g_innermost = m_outer;
    EXPECT_GT(m_count, 0) << "expected a failed check in " << m_stem << ", none came";
}

void InstallCheckWatcher()
{
    CErrorLog::SetReportObserver(&CCheckWatcher::OnReport);
    // The listener list owns the watcher and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new CCheckWatcher);
}
