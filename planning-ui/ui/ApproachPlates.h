#pragma once
// Whether the installed plates database holds approach plates for an
// airport: by its identifier, and when asked by its ICAO and ATA identifiers
// as well. Never for a point that is not an airport, nor without plates.

class CWaypoint;

bool HasApproachPlates(const CWaypoint* point, bool tryOtherIdents);
