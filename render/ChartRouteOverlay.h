#pragma once
// The trip drawn over a scanned chart picture: legs as great-circle chords
// of at most 150 nm in dark red, the checkpoint symbol on each point and
// each point's ident in white on a dark red box beside it.

#include "ChartPoint.h"
#include "ImageGeometry.h"

#include <functional>
#include <vector>

class CEntireRouteList;
class CGDImage;

// A position's pixel in the picture.
using ChartPixelOf = std::function<SImagePoint(const CChartPoint&)>;

// The ends of a leg's chords: the start, a point every 150 nm along the
// great circle while 150 nm or more remain, and the end.
std::vector<CChartPoint> GreatCircleChordPoints(const CChartPoint& from, const CChartPoint& to);

// Whether an ident's box at this spot may touch a picture of this size: a
// spot up to 150 pixels before it and up to 500 beyond it.
bool IsRouteLabelSpotDrawn(SImagePoint spot, int width, int height);

// Line thickness 5; the checkpoints need the icon "checkpoint.png".
void DrawRouteOverlay(CGDImage& picture, const CEntireRouteList& route, const ChartPixelOf& pixelOf);
