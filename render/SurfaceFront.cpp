/*
 * Reads a front's kind and points from a line of text, and separately spaces symbols along a line
 * of pixels. Parse returns a front of kind kNone when the line is unusable; PlaceSymbols walks the
 * line about a pixel at a time and gives each symbol a centre and an angle.
 */
#include "SurfaceFront.h"

#include <cmath>
#include <numbers>
#include <sstream>

namespace {

// The number at the start of the text; 0 when it starts with no digit.
int LeadingNumber(const std::string& text)
{
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
    }
    return value;
}

CSurfaceFront::Kind KindOf(const std::string& field)
{
    if (field == "TROF")
        return CSurfaceFront::kTrough;
    if (field == "WARM")
        return CSurfaceFront::kWarm;
    if (field == "COLD")
        return CSurfaceFront::kCold;
    if (field == "STNRY")
        return CSurfaceFront::kStationary;
    if (field == "OCFNT")
        return CSurfaceFront::kOccluded;
    return CSurfaceFront::kNone;
}

} // namespace

CSurfaceFront CSurfaceFront::Parse(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream words(line);
    for (std::string field; words >> field;)
        fields.push_back(field);
    CSurfaceFront front;
    // A usable line has a known kind and at least two more fields.
    if (fields.size() <= 2 || KindOf(fields[0]) == kNone)
        return front;
    front.m_kind = KindOf(fields[0]);
    for (size_t i = 1; i < fields.size(); ++i) {
        if (fields[i].size() <= 3)
            continue;
        // The first two characters make one number and the rest the other, negated: 45102 gives 45
        // and -102.
        front.m_points.emplace_back(LeadingNumber(fields[i].substr(0, 2)), -LeadingNumber(fields[i].substr(2)));
    }
    return front;
}

std::vector<CSurfaceFront::SSymbol> CSurfaceFront::PlaceSymbols(const std::vector<POINT>& line, int spacing,
                                                                int skip, int period, bool flip, const RECT* keep)
{
    std::vector<SSymbol> symbols;
    // These counts run on from one segment to the next, so a bend does not restart the spacing.
    int skipLeft = skip, periodLeft = period, spacingLeft = spacing;
    bool on = true;
    for (size_t k = 1; k < line.size(); ++k) {
        const POINT from = line[k - 1];
        const int dx = line[k].x - from.x, dy = line[k].y - from.y;
        const double length = std::sqrt(double(dx) * dx + double(dy) * dy);
        const double ux = length > 0 ? dx / length : 0, uy = length > 0 ? dy / length : 0;
        double angle = 0;
        if (length > 0) {
            // The arc cosine covers only 0 to 180, so a segment with falling y is mirrored:
            // straight up the screen gives 90, then 270, and flipped 450, brought back to 90.
            angle = std::acos(ux) * 180 / std::numbers::pi;
            if (dy < 0)
                angle = 360 - angle;
            if (flip) {
                angle += 180;
                if (angle > 360)
                    angle -= 360;
            }
        }
        double x = from.x, y = from.y;
        // Both ends are walked, so a segment of length 10 takes 11 steps and a shared corner
        // counts twice. A segment of no length takes one step, at angle 0.
        for (int step = 0; step <= length; ++step, x += ux, y += uy) {
            if (skipLeft > 0) {
                --skipLeft;
                continue;
            }
            // Symbols come in alternating stretches, and the spacing count stands still in the
            // gaps. After the skip, spacing 10 and period 30 place them at steps 10 and 20, then
            // at 60, 70 and 80. A period of 0 goes to -1 and misses this test, so there are no
            // gaps.
            if (--periodLeft == 0) {
                on = !on;
                periodLeft = period;
            }
            if (on && --spacingLeft == 0) {
                const POINT centre{static_cast<int>(x + 0.5), static_cast<int>(y + 0.5)};
                if (!keep || (centre.x >= keep->left && centre.x < keep->right && centre.y >= keep->top &&
                              centre.y < keep->bottom))
                    symbols.push_back({centre, angle});
                // Restarted even when the symbol fell outside the kept rectangle, so that cropping
                // does not shift the others.
                spacingLeft = spacing;
            }
        }
    }
    return symbols;
}
