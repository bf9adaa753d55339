/*
 * Gives typed access to the steps and hands them from list to list.
 */
#include "ProcessList.h"

#include "ProcessDUATCommand.h"

CProcessDUATCommand* CProcessList::GetStep(int index) const
{
    return static_cast<CProcessDUATCommand*>(GetAt(index));
}

void CProcessList::TakeStepsFrom(CProcessList& other)
{
    for (int i = 0; i < other.GetSize(); ++i)
        Add(other.GetAt(i));
    // Emptied without deleting, so each step keeps one owner.
    other.RemoveAll();
}
