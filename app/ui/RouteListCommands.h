#pragma once
// The Chart/Route List menu's entries that the route list pane carries out:
// Insert After, Insert Before and Locate on Map are passed to it as
// notifications, and it decides whether each is enabled. Without a pane to
// answer they stay greyed.

#include "CommandTarget.h"

class CRouteListCommands : public CCommandTarget {
public:
    static constexpr UINT kInsertAfterCommand = 32789;
    static constexpr UINT kInsertBeforeCommand = 32793;
    static constexpr UINT kLocateCommand = 32791;

    bool HasCommand(UINT id) const override;
    bool OnCommand(UINT id) override;
    bool OnUpdateCommandUI(CCmdUI& cmdUI) override;
};
