/*
 * Shows where the raster charts of one kind lie. For each matching chart, Draw hands a closed
 * outline to the renderer and a name at the outline's centre to the builder's label list; the
 * picture it is given is only remembered.
 */
#include "BuildImageRaster.h"

#include "AirspaceGL.h"
#include "BuildImageBase.h"
#include "ChartGlobals.h"
#include "DrawTextItem.h"
#include "DrawTextList.h"
#include "FinalDraw.h"
#include "RasterList.h"

namespace {

// Grey, so the outlines show over the black of a view without terrain as
// well as over the relief.
constexpr std::uint32_t kOutlineColor = 0x808080;

} // namespace

CBuildImageRaster::CBuildImageRaster() = default;

CBuildImageRaster::~CBuildImageRaster() = default;

void CBuildImageRaster::Draw(CGDImage* image, int)
{
    // Set before the early return, so it is current even when nothing is drawn.
    m_pLastImage = image;
    const CRasterList* charts = theRasterList.load();
    CBuildImageBase& builder = *GetOwner();
    CFinalDraw* renderer = builder.GetRenderer();
    if (!charts || charts->GetSize() == 0 || !renderer)
        return;
    const std::string word = CRasterList::KindWord(m_chartType);
    for (int i = 0; i < charts->GetSize(); ++i) {
        const CRasterObject& entry = charts->GetAt(i);
        if (!entry.IsOfKind(word))
            continue;
        CRasterChart& chart = *entry.GetChart();
        const CRasterRegistrationList& outline = chart.GetOutline();
        auto* line = new CAirspaceGL;
        line->SetColor(kOutlineColor);
        for (int k = 0; k < outline.GetSize(); ++k)
            line->AddPoint(outline.GetAt(k).GetPoint());
        // Repeats the first point to close the line: four corners give five points. An empty
        // outline has no first point.
        if (outline.GetSize() > 0)
            line->AddPoint(outline.GetAt(0).GetPoint());
        // The line is complete by now, so the lock covers just the change to the renderer's list.
        CSingleLock* lock = renderer->Lock();
        renderer->GetChartOutlineList().Add(line);
        renderer->Unlock(lock);

        const POINT centre = builder.PointToPixel(outline.GetBounds().GetCenter());
        builder.GetLabelList()->AddText(true, chart.GetChartName(), centre, 3, i + 3, 10, 0)->SetSearch(5, 5);
    }
}
