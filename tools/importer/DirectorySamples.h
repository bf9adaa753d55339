#pragma once
// The samples the airport directory's region gets beside what the sources
// hold, so that each of its pages has something to show: an airport diagram
// and airspace pictures of a few airports, drawn from the data set (the
// surveyed runway ends of OurAirports, the airports' places and the usual
// rings of their class B, C or D airspace) and marked as samples that are not
// for navigation, and invented businesses and fuel reports at some of them,
// named as samples.

#include "DirectoryFileWriter.h"

#include <ostream>
#include <string>

class CImportLog;

struct SDirectorySamplePictures {
    Bytes diagrams;   // the content of "fg_XX.img"
    Bytes airspace;   // the content of "fg_XX.spc"
};

// The date the sample fuel reports carry ("YYYY-MM-DD"); the pages show a
// report for 90 days after it.
inline constexpr const char* kSampleFuelReportDate = "2026-12-15";

// Adds the samples to the region and draws its picture files. False, with
// the reason in error, when a source is missing.
bool AddDirectorySamples(const std::string& sourceRoot, SDirectoryRegion& region, CImportLog& log,
                         SDirectorySamplePictures& pictures, std::string& error);
