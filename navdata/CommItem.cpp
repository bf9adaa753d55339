#include "CommItem.h"

#include <iterator>

namespace {

// By kind code, as the frequency file stores them.
const char* const kTypeNames[] = {
    "Approach", "ATIS",  "Ground", "Ramp", "Tower", "RDO",  "Arrival", "Departure", "Clearance", "Center", "CTAF",
    "Unicom",   "OPS",   "AFIS",   "AWOS", "MISC",  "AD",   "AG",      "Info",      "PMSV",      "RCO",    "FSS",
    "EMR",      "Radar", "ASS",    "TCA",  "ACC",   "Post", "ARTC",    "ASOS",      "FCC",       "PTD",    "GCCD",
    "GCA",      "DIR",   "CAC",    "ARSA", "RFSS",  "MULT", "Gate",    "ACP",       "GCO",       "SFA",    "HEL",
};
static_assert(std::size(kTypeNames) == CCommItem::kLastKind + 1);

} // namespace

CCommItem::CCommItem(int kind, double frequencyMHz)
    : m_nKind(kind)
    , m_dFrequency(frequencyMHz)
{
}

std::string CCommItem::GetTypeName(int kind)
{
    return kind >= 0 && kind <= kLastKind ? kTypeNames[kind] : "";
}
