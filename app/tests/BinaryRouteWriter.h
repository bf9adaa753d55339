#pragma once
// Writes a route file in the older binary form: KSEA to KPAE at 4,500 feet,
// departing 14:30 in a KALT. The route tests read it; the fuzz seeds start
// from it.

#include <string>

void WriteBinaryRoute(const std::string& path);
