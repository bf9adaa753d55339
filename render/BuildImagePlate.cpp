/*
 * Marks the airports that have plates in the view and answers which one lies under a pixel. Draw
 * fetches the list for the view and paints each entry's list index as a disc into the marker
 * picture, while tips and labels go to the builder's own lists. MarkerAt goes the other way, from
 * pixel value to list entry, so the picture and the list must come from the same Draw.
 */
#include "BuildImagePlate.h"

#include "BuildImageBase.h"
#include "ChartGlobals.h"
#include "DrawTextList.h"
#include "DrawTextItem.h"
#include "FinalDraw.h"
#include "GDImage.h"
#include "Plate.h"
#include "Plates.h"
#include "TipElement.h"
#include "Waypoint.h"

namespace {

constexpr int kLabelColor = 0x008000;
constexpr int kSelectedLabelColor = 0x800000;
constexpr int kLargestBuiltMarker = 40;

} // namespace

CBuildImagePlate::CBuildImagePlate() = default;

CBuildImagePlate::~CBuildImagePlate() = default;

int CBuildImagePlate::MarkerSize(int zoomLevel)
{
    // Whole-number division: level 6 gives 20, level 5 gives 13 and level 0 gives 5.
    return zoomLevel >= 7 ? kLargestBuiltMarker : kLargestBuiltMarker / (8 - zoomLevel);
}

void CBuildImagePlate::Draw(CGDImage*, int)
{
    const CPlates* plates = thePlates.load();
    if (!plates)
        return;
    CBuildImageBase& builder = *GetOwner();
    const int size = MarkerSize(builder.GetZoomLevel());
    // Taps are read as large as the compositor draws the disc.
    const int tapSize = CFinalDraw::PlateMarkerSize(builder.GetZoomLevel());
    m_plateAirports = plates->GetPlateAirportsInRect(builder.GetViewChartRect());

    const RECT& pixels = builder.GetPixelRect();
    // Made anew for the size of this view. It can stay unfilled when the list is empty, since
    // MarkerAt then rejects every index.
    m_pMarkerImage = std::make_unique<CGDImage>(pixels.right - pixels.left, pixels.bottom - pixels.top);
    if (m_plateAirports.empty())
        return;
    // 0 is the index of the first airport, so the background needs a value outside the list.
    m_pMarkerImage->FillAll(kNoMarker);
    CCoreList& tips = *builder.GetTipList();
    for (std::size_t i = 0; i < m_plateAirports.size(); ++i) {
        SPlateMap& entry = m_plateAirports[i];
        const CWaypoint& airport = *entry.plate->GetAirport();
        entry.selected = !m_selectedIdent.empty() && airport.GetIdent() == m_selectedIdent;
        const POINT pixel = builder.PointToPixel(airport.GetPosition());
        const int left = pixel.x - size / 2;
        const int top = pixel.y - size / 2;
        // Where discs overlap, the later airport in the list takes the pixels.
        m_pMarkerImage->DrawFilledEllipse(pixel.x, pixel.y, tapSize, tapSize, static_cast<int>(i));

        // Read before the Add, so it is the new tip's own index, which its disc carries as the
        // pixel value.
        const int tip = tips.GetSize();
        tips.Add(new CTipElement(airport.GetName() + " (" + airport.GetIdent() + ")", static_cast<int>(i), 0, 0, 0,
                                 ""));
        if (CGDImage* tipPicture = builder.GetTipsToDraw())
            tipPicture->DrawFilledEllipse(pixel.x, pixel.y, size, size, tip);
        builder.GetLabelList()
            ->AddText(false, airport.GetIdent(), pixel, 10, 20000 - airport.GetLongestRunway(), 10,
                      entry.selected ? kSelectedLabelColor : kLabelColor)
            ->SetSearch(20, 5);
        builder.GetLabelList()->ReserveRect(left, top, size, size);
    }
}

const SPlateMap* CBuildImagePlate::MarkerAt(int x, int y) const
{
    // Checked first, so a tap outside the picture or before any build gives null.
    if (!m_pMarkerImage || x < 0 || y < 0 || x >= m_pMarkerImage->GetWidth() || y >= m_pMarkerImage->GetHeight())
        return nullptr;
    const int index = m_pMarkerImage->GetPixel(x, y);
    if (index < 0 || index >= static_cast<int>(m_plateAirports.size()))
        return nullptr;
    // Points into m_plateAirports, so it must not be held across the next Draw.
    return &m_plateAirports[static_cast<std::size_t>(index)];
}
