/*
 * Gives every flag a defined value; the constructor relies on this, as the members have no
 * initialisers.
 */
#include "InflightButtonStatus.h"

void CInflightButtonStatus::Reset()
{
    m_first = 1;
    m_hideForwardToggle = 0;
    m_hideBackToggle = 0;
    m_hideMaximise = 0;
    m_tileHasMenu = 0;
    m_zoomIn = 0;
    m_zoomOut = 0;
}
