/*
 * Changes the pilot list and saves it straight after; the callers get the pilot's index looked up
 * anew, since adding may place it anywhere.
 */
#include "PilotEdits.h"

#include "Pilot.h"
#include "PilotList.h"

int CPilotEdits::Add(CPilot* pilot)
{
    pilot->SetId(m_pilots.GetNextId());
    m_pilots.Add(pilot);
    m_pilots.Save();
    return m_pilots.IndexOf(pilot);
}

int CPilotEdits::Resort(int index)
{
    CPilot* pilot = m_pilots.GetPilot(index);
    // RemoveAt must not delete the pilot, because the same pointer is added again.
    m_pilots.RemoveAt(index);
    m_pilots.Add(pilot);
    m_pilots.Save();
    return m_pilots.IndexOf(pilot);
}

bool CPilotEdits::Delete(int index)
{
    if (m_pilots.GetSize() < 2 || index < 0 || index >= m_pilots.GetSize())
        return false;
    m_pilots.DeleteAt(index);
    m_pilots.Save();
    return true;
}

void CPilotEdits::Save()
{
    m_pilots.Save();
}
