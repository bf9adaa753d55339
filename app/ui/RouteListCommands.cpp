/*
 * Turns three route list menu commands into application notifications by way of one table. Running
 * a command and updating its menu entry both look the id up there, so a new entry needs only a new
 * row. Ids outside the table are answered with false.
 */
#include "RouteListCommands.h"

#include "NotifyCodes.h"
#include "WinApp.h"

namespace {

struct SRouteListCommand {
    UINT id;
    int notify;
    int update;
};

constexpr SRouteListCommand kCommands[] = {
    {CRouteListCommands::kInsertAfterCommand, NOTIFY_ROUTE_INSERT_AFTER, NOTIFY_UPDATE_INSERT_AFTER},
    {CRouteListCommands::kInsertBeforeCommand, NOTIFY_ROUTE_INSERT_BEFORE, NOTIFY_UPDATE_INSERT_BEFORE},
    {CRouteListCommands::kLocateCommand, NOTIFY_ROUTE_LOCATE, NOTIFY_UPDATE_LOCATE},
};

const SRouteListCommand* Find(UINT id)
{
    for (const SRouteListCommand& command : kCommands) {
        if (command.id == id)
            return &command;
    }
    return nullptr;
}

} // namespace

bool CRouteListCommands::HasCommand(UINT id) const
{
    return Find(id) != nullptr;
}

bool CRouteListCommands::OnCommand(UINT id)
{
    const SRouteListCommand* command = Find(id);
    if (command)
        NotifyApplication(command->notify, nullptr);
    return command != nullptr;
}

bool CRouteListCommands::OnUpdateCommandUI(CCmdUI& cmdUI)
{
    const SRouteListCommand* command = Find(cmdUI.GetID());
    if (!command)
        return false;
    // The route list of the chart tab enables what fits its selection.
    cmdUI.Enable(false, "Select a point in the route list of the Chart tab first.");
    NotifyApplication(command->update, &cmdUI);
    return true;
}
