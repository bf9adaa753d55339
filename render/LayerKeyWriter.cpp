#include "LayerKeyWriter.h"

#include "ChartPoint.h"

#include <algorithm>
#include <cstring>

void CLayerKeyWriter::Add(const CChartPoint& point)
{
    Add(point.GetLatitude());
    Add(point.GetLongitude());
}

void CLayerKeyWriter::Add(const std::string& text)
{
    Add(static_cast<std::uint64_t>(text.size()));
    for (std::size_t at = 0; at < text.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, std::min(sizeof word, text.size() - at));
        Add(word);
    }
}
