#include "PilotEdits.h"

#include "Pilot.h"
#include "PilotList.h"

int CPilotEdits::Add(CPilot* pilot)
{
    pilot->SetId(m_pilots.GetNextId());
    m_pilots.Add(pilot);
    m_pilots.Save();
    return IndexOf(pilot);
}

int CPilotEdits::Resort(int index)
{
    CPilot* pilot = m_pilots.GetPilot(index);
    m_pilots.RemoveAt(index);
    m_pilots.Add(pilot);
    m_pilots.Save();
    return IndexOf(pilot);
}

bool CPilotEdits::Delete(int index)
{
    if (m_pilots.GetSize() < 2 || index < 0 || index >= m_pilots.GetSize())
        return false;
    delete m_pilots.GetPilot(index);
    m_pilots.RemoveAt(index);
    m_pilots.Save();
    return true;
}

int CPilotEdits::IndexOf(const CPilot* pilot) const
{
    for (int i = 0; i < m_pilots.GetSize(); ++i)
        if (m_pilots.GetPilot(i) == pilot)
            return i;
    return -1;
}

void CPilotEdits::Save()
{
    m_pilots.Save();
}
