#pragma once
// The samples the airport directory's region gets beside what the sources
// hold, so that each of its pages has something to show: an airport diagram
// and airspace pictures of a few airports, drawn from the data set (the
// surveyed runway ends of OurAirports, the airports' places and the usual
// rings of their class B, C or D airspace) and marked as samples that are not
// for navigation, and invented businesses and fuel reports at some of them,
// named as samples.

#include "DirectoryFileWriter.h"
#include "ImageGeometry.h"

#include <ostream>
#include <string>
#include <vector>

class CImportLog;

struct SDirectorySamplePictures {
    Bytes diagrams;   // the content of "fg_XX.img"
    Bytes airspace;   // the content of "fg_XX.spc"
};

// The date the sample fuel reports carry: no day, which would make an
// invented price look current or let it vanish 90 days later, but the word
// the pages show in the date column of an undated sample.
inline constexpr const char* kSampleFuelReportDate = "SAMPLE";

// A runway end's number on the diagram: its text and size, the end's point
// and the unit step away from the runway there.
struct SEndLabel {
    std::string text;
    SImageSize size;
    double x, y, awayX, awayY;
};

// The labels' boxes: each centred beyond its end, and moved further out along
// its runway while it would cover a label placed before it (the ends of close
// parallel runways lie side by side).
std::vector<SImageRect> PlaceEndLabels(const std::vector<SEndLabel>& labels);

// A runway as drawn on the diagram: its ends' points in pixels.
struct SRunwayLine {
    double x1, y1, x2, y2;
};

// The boxes of the runways' length texts, one per runway in order: each
// beside its own runway, as near its middle as it can be, clear of every
// runway (halfWidth: half the drawn width of a runway) and of the boxes
// already taken (the end numbers, the lengths placed before it). Close
// parallels leave no room between them, so a text may go to the far side or
// further along its runway.
std::vector<SImageRect> PlaceLengthLabels(const std::vector<SRunwayLine>& runways,
                                          const std::vector<SImageSize>& sizes, double halfWidth,
                                          std::vector<SImageRect> taken);

// Adds the samples to the region and draws its picture files. False, with
// the reason in error, when a source is missing.
bool AddDirectorySamples(const std::string& sourceRoot, SDirectoryRegion& region, CImportLog& log,
                         SDirectorySamplePictures& pictures, std::string& error);
