#include "InstrumentTape.h"

#include <algorithm>

CInstrumentTape::CInstrumentTape(int length, int thickness) : m_length(length), m_thickness(thickness) {}

CInstrumentTape::~CInstrumentTape() = default;

int CInstrumentTape::SizeAcross(double value) const
{
    return std::max(m_thickness, MinimumAcross(value));
}

CGDImage* CInstrumentTape::DrawValue(double value)
{
    // A first value equal to the initial last value still needs a picture.
    if (value != m_lastValue || !m_image) {
        m_lastValue = value;
        m_image = Render(value);
    }
    return m_image.get();
}
