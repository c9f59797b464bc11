#pragma once
// Failed checks in tests. The test main watches every report of the error log: a failed
// check that no expectation declares fails the running test. A test that provokes one
// declares it for a scope:
//
//   {
//       CExpectedCheck expected("Vector3");   // the file stem of the failing site
//       v.Normalize();
//   }                                        // fails the test if no such check came
//
// Each test starts with the error log's reports forgotten, so the first report of a test
// acts as the first of a process (crash log, error box).

#include <string>

class CExpectedCheck {
public:
    // `stem` names the unit whose check must fail (the file name without folder or suffix).
    explicit CExpectedCheck(std::string stem);
    ~CExpectedCheck();
    CExpectedCheck(const CExpectedCheck&) = delete;
    CExpectedCheck& operator=(const CExpectedCheck&) = delete;

    // How many failed checks of the unit came so far in this scope.
    int GetCount() const { return m_count; }

private:
    friend class CCheckWatcher;

    std::string m_stem;
    int m_count { 0 };
    CExpectedCheck* m_outer { nullptr };
};

// Installs the watch on the error log and the per-test reset; the test main calls it once.
void InstallCheckWatcher();
