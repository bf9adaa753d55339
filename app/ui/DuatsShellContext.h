#pragma once
// What the DUATS windows take from the running program: the open trip and
// its pending requests, the current pilot, the folders, the preferences and
// the application's notifications.

#include "DUATSCommandDlg.h"
#include "DuatsCommands.h"

class CDuatsThread;
class QWidget;

// The main view's DUATS sessions; panels are selected through selectPanel.
CDuatsCommands::SContext MakeDuatsSessionContext(QWidget* parent, std::function<void(int panel)> selectPanel,
                                                 std::function<int()> tabCount);
// The briefing tab's command window: its requests run through the view.
CDUATSCommandDlg::SContext MakeDuatsCommandWindowContext();
// The start-up fetch of the whole country's winds aloft and METARs on the
// view's DUATS thread, for the current pilot.
void StartBackgroundWeatherImport(CDuatsThread& thread);
