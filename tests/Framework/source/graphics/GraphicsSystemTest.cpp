#include "ExpectedCheck.h"
#include "GraphicsSystem.h"

#include "ErrorLog.h"
#include "FreshProcess.h"
#include "Preferences.h"
#include "ViewRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

class CTestSystem final : public CGraphicsSystem {
public:
    explicit CTestSystem(const std::wstring& name = L"Test") : CGraphicsSystem(name) {}

    std::unique_ptr<CViewRenderer> CreateRenderer() override { return nullptr; }
    void RenderOffscreen(CScene*, CBitmap&, CSize, CPoint) override {}
    bool IsAvailable() override
    {
        ++m_tests;
        if (m_duringTest)
            m_duringTest(*this);
        return m_available;
    }

    bool m_available { true };
    std::function<void(CTestSystem&)> m_duringTest;
    int m_tests { 0 };
};

TEST(GraphicsSystemTest, AFreshRecordIsUntestedAndWithoutErrors)
{
    CTestSystem system;
    EXPECT_EQ(system.GetName(), L"Test");
    EXPECT_EQ(system.GetAvailability(), CGraphicsSystem::kUntested);
    EXPECT_FALSE(system.HasError());
    EXPECT_EQ(system.GetRunWorstError(), 0);
    EXPECT_EQ(system.GetStoredWorstError(), 0);
    EXPECT_FALSE(system.WantsSnapshot(true, true));
}

TEST(GraphicsSystemTest, AvailabilityIsTestedOnce)
{
    CTestSystem system;
    EXPECT_TRUE(system.TestAvailability());
    system.m_available = false;
    EXPECT_TRUE(system.TestAvailability());
    EXPECT_EQ(system.m_tests, 1);
    EXPECT_EQ(system.GetAvailability(), CGraphicsSystem::kAvailable);
}

TEST(GraphicsSystemTest, AnUnavailableSystemFails)
{
    CTestSystem system;
    system.m_available = false;
    EXPECT_FALSE(system.TestAvailability());
    EXPECT_EQ(system.GetAvailability(), CGraphicsSystem::kFailed);
    EXPECT_FALSE(system.HasError());
}

// The test itself answered yes, but an error came while it ran: out of memory there counts
// as any other failure, though it still gives up the reserve.
TEST(GraphicsSystemTest, AnErrorDuringTheTestFailsItAndCountsAsSeverity3)
{
    CExpectedCheck expected("GraphicsSystem");
    CTestSystem system;
    system.m_duringTest = [](CTestSystem& s) { s.ReportGraphicsError(2); };
    EXPECT_FALSE(system.TestAvailability());
    EXPECT_EQ(system.GetAvailability(), CGraphicsSystem::kFailed);
    EXPECT_EQ(system.GetRunWorstError(), 3);
    EXPECT_EQ(system.GetStoredWorstError(), 3);
    EXPECT_FALSE(CErrorLog::GetObject().HasReserve());
}

// The first out-of-memory error takes the reserve; the next one finds none and is an
// ordinary failure. The first report reaches the error log; the preference keeps only the
// first rise of the run.
TEST(GraphicsSystemTest, OutOfMemoryReleasesTheReserveOnce)
{
    EXPECT_IN_FRESH_PROCESS({
        CExpectedCheck expected("GraphicsSystem");
        ASSERT_TRUE(CErrorLog::GetObject().HasReserve());
        CTestSystem system;
        system.ReportGraphicsError(2);
        EXPECT_FALSE(CErrorLog::GetObject().HasReserve());
        EXPECT_TRUE(system.HasError());
        EXPECT_EQ(system.GetRunWorstError(), 2);
        EXPECT_EQ(system.GetStoredWorstError(), 2);
        EXPECT_EQ(GetPrefInt(L"TestWorstError", 0), 2);
        EXPECT_TRUE(CErrorLog::HasReported());

        system.ReportGraphicsError(2);
        EXPECT_EQ(system.GetRunWorstError(), 3);
        EXPECT_EQ(system.GetStoredWorstError(), 3);
        EXPECT_EQ(GetPrefInt(L"TestWorstError", 0), 2);
    });
}

TEST(GraphicsSystemTest, TheStoredWorstErrorComesFromThePreference)
{
    EXPECT_IN_FRESH_PROCESS({
        CExpectedCheck expected("GraphicsSystem");
        SetPrefInt(L"TestWorstError", 3);
        CTestSystem system;
        EXPECT_EQ(system.GetStoredWorstError(), 3);

        // No rise of the stored value, but the run's worst error rises and is reported.
        system.ReportGraphicsError(3);
        EXPECT_EQ(system.GetStoredWorstError(), 3);
        EXPECT_EQ(system.GetRunWorstError(), 3);
        EXPECT_TRUE(CErrorLog::HasReported());
        // Nothing to rise for: the next rise of the run is still the first one written.
        CTestSystem other(L"Other");
        other.ReportGraphicsError(3);
        EXPECT_EQ(GetPrefInt(L"OtherWorstError", 0), 3);
    });
}

// A stored value that no report carries (a settings file of another program) is none: the
// first error of the run rises above it and is written.
TEST(GraphicsSystemTest, AStoredWorstErrorBeyondTheSeveritiesIsNone)
{
    EXPECT_IN_FRESH_PROCESS({
        CExpectedCheck expected("GraphicsSystem");
        SetPrefInt(L"TestWorstError", std::numeric_limits<int32_t>::max());
        CTestSystem system;
        EXPECT_EQ(system.GetStoredWorstError(), 0);
        system.ReportGraphicsError(3);
        EXPECT_EQ(GetPrefInt(L"TestWorstError", 0), 3);
    });
}

// One flag for all records: a second record's rise stays in the record.
TEST(GraphicsSystemTest, OnlyTheFirstRiseOfTheProcessIsWritten)
{
    EXPECT_IN_FRESH_PROCESS({
        CExpectedCheck expected("GraphicsSystem");
        CTestSystem first(L"First");
        CTestSystem second(L"Second");
        first.ReportGraphicsError(3);
        second.ReportGraphicsError(3);
        EXPECT_EQ(GetPrefInt(L"FirstWorstError", 0), 3);
        EXPECT_EQ(GetPrefInt(L"SecondWorstError", 0), 0);
        EXPECT_EQ(second.GetStoredWorstError(), 3);
        EXPECT_EQ(second.GetRunWorstError(), 3);
    });
}

TEST(GraphicsSystemTest, AnErrorAfterASuccessfulTestKeepsTheSystemAvailable)
{
    CExpectedCheck expected("GraphicsSystem");
    CTestSystem system;
    ASSERT_TRUE(system.TestAvailability());
    system.ReportGraphicsError(3);
    EXPECT_TRUE(system.TestAvailability());
    EXPECT_TRUE(system.HasError());
}

}
