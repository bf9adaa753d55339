/*
 * Defaults that decline every command, so a subclass overrides only what it handles.
 */
#include "CommandTarget.h"

bool CCommandTarget::HasCommand(UINT) const
{
    return false;
}

bool CCommandTarget::OnCommand(UINT)
{
    return false;
}

bool CCommandTarget::OnUpdateCommandUI(CCmdUI&)
{
    return false;
}
