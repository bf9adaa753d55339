/*
 * Keeps one program-wide maker function; views are built through it, and without one the result is
 * null.
 */
#include "InflightPlateView.h"

namespace {

PlateViewMaker& Maker()
{
    static PlateViewMaker maker;
    return maker;
}

}  // namespace

void SetPlateViewMaker(PlateViewMaker maker)
{
    Maker() = std::move(maker);
}

std::unique_ptr<CInflightPlateView> MakePlateView(QWidget* parent)
{
    return Maker() ? Maker()(parent) : nullptr;
}
