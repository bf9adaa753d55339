/*
 * Keeps the last picture together with its value and whether that value was known. DrawValue and
 * DrawNoValue both go through Draw and share that one picture, so going from a value to dashes at
 * the same value still calls Render.
 */
#include "InstrumentTape.h"

#include "ValueText.h"

#include <algorithm>

CInstrumentTape::CInstrumentTape(int length, int thickness) : m_length(length), m_thickness(thickness) {}

CInstrumentTape::~CInstrumentTape() = default;

int CInstrumentTape::SizeAcross(double value) const
{
    return std::max(m_thickness, MinimumAcross(value));
}

CGDImage* CInstrumentTape::DrawValue(double value)
{
    return Draw(value, true);
}

CGDImage* CInstrumentTape::DrawNoValue()
{
    return Draw(m_image ? m_lastValue : 0, false);
}

CGDImage* CInstrumentTape::Draw(double value, bool known)
{
    // A first value equal to the initial last value still needs a picture.
    if (value != m_lastValue || known != m_lastKnown || !m_image) {
        m_lastValue = value;
        m_lastKnown = known;
        // Frees the former image, so pointers handed out earlier end here.
        m_image = Render(value, known);
    }
    return m_image.get();
}

std::string CInstrumentTape::ReadoutText(double value, bool known)
{
    return known ? ValueText("%.0f", value) : "---";
}
