#pragma once
// The reports kept in the documents folder's "Reports" folder as the reports
// tab lists them: file names newest first, whatever their kind, each shown
// as its kind's caption and the long form of its time stamp.

#include <string>
#include <vector>

class CReportList {
public:
    // The names of the folder's PDF files (".pdf" in any case), sorted by
    // the time stamp after their two kind letters, newest first; empty when
    // the folder is missing.
    static std::vector<std::string> ListNewestFirst(const std::string& folder);
    // "Flight Log May 1, 2024 (16:30)" for "FL20240501163000.pdf"; a name of
    // another kind shows the date alone, and the parts of the time stamp a
    // short name lacks count as 0.
    static std::string EntryText(const std::string& fileName);
};
