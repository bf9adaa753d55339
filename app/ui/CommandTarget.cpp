/*
 * Answers false to both calls, so a class that overrides neither handles no command.
 */
#include "CommandTarget.h"

bool CCommandTarget::OnCommand(UINT)
{
    return false;
}

bool CCommandTarget::OnUpdateCommandUI(CCmdUI&)
{
    return false;
}
