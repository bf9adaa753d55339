#pragma once
// A window or object that handles menu commands. The main frame offers each
// command to its view first, then handles its own, then offers it to the
// application. A menu entry whose command no target has is greyed.

#include "CmdUI.h"

class CCommandTarget {
public:
    virtual ~CCommandTarget() = default;

    // True when this target carries out the command (it may still disable it).
    virtual bool HasCommand(UINT id) const;
    // True when the command was handled here.
    virtual bool OnCommand(UINT id);
    // True when this target sets the entry's state (the later targets are not asked).
    virtual bool OnUpdateCommandUI(CCmdUI& cmdUI);
};
