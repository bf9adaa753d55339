#pragma once
// The navigation log of one leg as a table on portrait pages: a row per
// point (name, ident or frequency, position) and, half a row lower between
// two point rows, the segment's cells (route, altitude, magnetic course,
// winds, fuel, distance, time, ground speed), closed by the leg's totals.
// A leg that cannot be flown says why on each page, and prints no time or
// fuel that would count the stretch it cannot fly as free.
// A page holds 14 segments; a page's last point opens the next page again.

#include "CoreObject.h"

#include <string>

class CPDF;
class CPilot;
class CRouteList;
class CWaypoint;

class CPDFFlightLog : public CCoreObject {
public:
    // Point rows per page less the closing one: the segments a page holds.
    static constexpr int kSegmentsPerPage = 14;

    CPDFFlightLog();

    // Prints the whole leg, starting on a new page. VOR frequencies come
    // from the installed VOR list when there is one.
    void AddFlightLog(CPDF& pdf, const CPilot& pilot, const CRouteList& leg);
    // "First Last", or the one name a pilot has, or nothing: whom a report is
    // prepared for.
    static std::string GetReportPilotName(const CPilot& pilot);

    // Upper edges of the rows with that index on a page.
    int GetPointRowTop(int row) const { return m_nTableTop - m_nRowHeight * row; }
    int GetSegmentRowTop(int row) const { return GetPointRowTop(row) - m_nRowHeight / 2; }

    void AddHeader(CPDF& pdf);
    void AddPointRow(CPDF& pdf, const CWaypoint& point, int row);
    void AddRouteCell(CPDF& pdf, const CWaypoint& from, int row);
    void AddAltitudeCell(CPDF& pdf, const CWaypoint& to, int row);
    void AddCourseCell(CPDF& pdf, const CWaypoint& from, int row);
    void AddWindsCell(CPDF& pdf, const CWaypoint& from, int row);
    void AddFuelRequiredCell(CPDF& pdf, double segmentFuel, double remaining, int row);
    void AddFuelOnboardCell(CPDF& pdf, double onBoard, int row);
    void AddDistanceCell(CPDF& pdf, double segmentNm, double remainingNm, int row);
    void AddTimeCell(CPDF& pdf, double segmentSeconds, double remainingSeconds, int row);
    void AddGroundSpeedCell(CPDF& pdf, const CWaypoint& from, bool flyable, int row);
    void AddTotalFuel(CPDF& pdf, double fuel, int row);
    void AddTotalDistance(CPDF& pdf, double distanceNm, int row);
    void AddTotalTime(CPDF& pdf, double seconds, int row);

private:
    void StartPage(CPDF& pdf, const CPilot& pilot);
    void AddSegment(CPDF& pdf, const CWaypoint& from, const CWaypoint& to, bool flyable, int row);
    // Strokes the box from left to right over the segment row.
    void StrokeSegmentBox(CPDF& pdf, int left, int right, int row);
    // A box with a diagonal: the segment's value top left, what remains
    // bottom right.
    void AddSplitCell(CPDF& pdf, int left, int right, int row, const std::string& segment,
                      const std::string& remaining);
    void AddTotal(CPDF& pdf, int left, int right, int row, const std::string& value, const char* caption,
                  const char* unitCaption);

    int m_nRowHeight;
    int m_nTableTop;

    // Running values while a leg prints.
    double m_dRemainingDistance = 0;
    double m_dRemainingTime = 0;
    double m_dRemainingFuel = 0;
    double m_dFuelOnBoard = 0;
    double m_dPreviousAltitude = 0;
    std::string m_strAirway;
    std::string m_strMEA;
    // Magnetic, of the segment the rows are on.
    double m_dSegmentCourse = 0;
    int m_nRow = 0;
    // Why the leg cannot be flown; empty when it can. Its time and fuel
    // then print as "--" from where they stop being true.
    std::string m_strNotFlyable;
    std::string m_strCruiseNotReached;
    // The leg's airways planned below their minimum en-route altitude.
    std::string m_strBelowMea;
    bool m_bOnBoardKnown = true;
};
