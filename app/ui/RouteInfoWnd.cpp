/*
 * Paints the trip summary into an off-screen image and then copies that to the window. Each paint
 * takes the texts afresh from the trip and picks one point size for them all.
 */
#include "RouteInfoWnd.h"

#include "GDImage.h"
#include "GDImageQt.h"
#include "RgbColours.h"
#include "RouteInfoText.h"

#include <QPainter>

#include <array>

namespace {

constexpr int kLineTops[] = {5, 25, 45, 65};
constexpr int kWarningTop = 85;
constexpr int kWarningColour = 0xFF0000;

} // namespace

int CRouteInfoWnd::FitPointSize(CGDImage& image, std::span<const std::string> lines, int width)
{
    int points = kLargestPoints;
    const auto fits = [&] {
        for (const std::string& line : lines) {
            if (image.GetTextExtent(line, points, false).cx > width)
                return false;
        }
        return true;
    };
    // Tries 12, 10 and 8 points; 6 is returned unmeasured, so the text may still be too wide
    // there.
    while (points > kSmallestPoints && !fits())
        points -= 2;
    return points;
}

void CRouteInfoWnd::paintEvent(QPaintEvent*)
{
    CGDImage image(width(), height());
    image.FillAll(kDialogFace);
    if (m_pTrip) {
        const std::array<std::string, 4> lines = RouteInfoLines(*m_pTrip);
        const std::string warning = RouteInfoFuelWarning(*m_pTrip);
        // The warning is measured with the four lines so that it shares their size; when empty it
        // is not drawn.
        const std::array<std::string, 5> measured{lines[0], lines[1], lines[2], lines[3], warning};
        const int points = FitPointSize(image, measured, width());
        for (size_t i = 0; i < lines.size(); ++i)
            image.DrawText(lines[i], {2, kLineTops[i]}, 0, points, false, -1);
        if (!warning.empty())
            image.DrawText(warning, {2, kWarningTop}, kWarningColour, points, false, -1);
    }
    QPainter painter(this);
    PaintGDImage(painter, QPoint(0, 0), image);
}
