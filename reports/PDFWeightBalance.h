#pragma once
// The weight-and-balance page: the aircraft's centre-of-gravity envelope
// with the loaded and zero-fuel points marked, their legend, a plain warning
// for a loading out of limits, and the table of loading stations with the
// totals and the calculated centre of gravity. A long table goes on over
// further pages.

#include "CoreObject.h"

class CAircraft;
class CPDF;
class CPilot;

class CPDFWeightBalance : public CCoreObject {
public:
    // Where the table starts on the first page and on the pages that follow,
    // and the lowest row position before the table breaks to a new page.
    static constexpr int kFirstRowY = 315;
    static constexpr int kNextPageRowY = 700;
    static constexpr int kLowestRowY = 100;
    static constexpr int kRowHeight = 15;
    // The first line saying the loading is out of limits, under the title.
    static constexpr int kWarningY = 740;

    // A new portrait page with the title; without an aircraft that is all
    // (no footer). Otherwise the chart, legend and table, closed by the footer.
    void AddWeightBalancePage(CPDF& pdf, const CPilot& pilot, const CAircraft* aircraft);
    // The outline of one table row with its column dividers; (x, y) is its
    // lower-left corner.
    static void AddTableRowBox(CPDF& pdf, int x, int y);

private:
    static void AddHeaderRow(CPDF& pdf, int y);
    static void AddEnvelopeChart(CPDF& pdf, const CAircraft& aircraft);
    static void AddLegend(CPDF& pdf);
    static void AddLimitsWarning(CPDF& pdf, const CAircraft& aircraft);
};
