#pragma once
// Drawing the sample charts' features onto a picture through a projection of
// the chart: runways, VORs, fixes and their labels. Nothing here is taken
// from a published chart; every symbol is our own plain drawing.

#include "ImageGeometry.h"
#include "SampleSources.h"

#include <functional>
#include <string>
#include <vector>

class CGDImage;

using SampleProjection = std::function<SImagePoint(const CChartPoint&)>;

// Text of the map's small labels.
constexpr int kLabelPointSize = 9;
// The near-black every sample page draws in.
constexpr int kInk = 0x202020;

void DrawRunways(CGDImage& image, const SSampleAirport& airport, const SampleProjection& project, int thickness,
                 int colour);
// Runway end numbers beside each end.
void DrawRunwayEnds(CGDImage& image, const SSampleAirport& airport, const SampleProjection& project, int colour);
// A circle with a tick every 30 degrees, and the ident; answers the ident's
// rectangle.
SImageRect DrawVor(CGDImage& image, const SSamplePoint& vor, const SampleProjection& project, int radius, int colour);
// A small open triangle and the ident for each fix the filter takes, leaving
// out a fix closer than spacing pixels to one already drawn. Where given,
// labels gets the rectangle of each ident drawn.
void DrawFixes(CGDImage& image, const std::vector<SSamplePoint>& fixes, const SampleProjection& project,
               int spacing, int colour, const std::function<bool(SImagePoint)>& take,
               std::vector<SImageRect>* labels = nullptr);
// Text centred on the point; left out when the point is off the picture.
// Answers the rectangle it covers, empty when left out.
SImageRect DrawLabel(CGDImage& image, const std::string& text, SImagePoint centre, int pointSize, bool bold,
                     int colour);
// Text centred distance pixels beside the point: right of it, else left,
// above, below or at a corner, at the first place that touches none of the
// taken rectangles (the right when all do). Its rectangle joins them.
SImageRect DrawLabelBeside(CGDImage& image, const std::string& text, SImagePoint point, int distance, int pointSize,
                           bool bold, int colour, std::vector<SImageRect>& taken);
// Text lines from the top-left, one under the other; answers the y below them.
int DrawTextLines(CGDImage& image, const std::vector<std::string>& lines, SImagePoint topLeft, int pointSize,
                  bool bold, int colour);
