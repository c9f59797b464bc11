#pragma once
// The page of the shared print information in units of 1/300 inch.

#include "Geometry.h"

class CPageSetup {
public:
    // Refills the record from the shared print information.
    void Update();

    float m_resolution { 300 };
    float m_paperWidth { 0 };
    float m_paperHeight { 0 };
    float m_printableWidth { 0 };
    float m_printableHeight { 0 };
    float m_leftMargin { 0 };
    float m_topMargin { 0 };
};

// The process-wide page set-up, filled on first use.
CPageSetup& GetPageSetup();

// The shared print information in points: the paper and its imageable bounds, whose origin
// is their lower left corner, measured with y upward from the paper's lower left corner.
struct CPrintInfo {
    CSize paper;
    CPoint origin;
    CSize size;
};

// Fills `info` from the platform's shared print information; false when there is none.
bool GetSharedPrintInfo(CPrintInfo& info);
