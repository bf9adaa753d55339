#pragma once
// The questions and reports the cockpit puts to the pilot, through the
// application's message boxes.

#include <string>

// True when the pilot answers Yes.
bool AskYesNo(const std::string& question);
void ReportProblem(const std::string& text);
// Every way out of the cockpit asks this first: a stray touch or key must not
// leave the moving map in flight.
bool ConfirmLeavingInflight();
// The application-wide notification, when there is an application.
void NotifyApp(int code, void* data = nullptr);

class QWidget;
// Tells the page which of its tiles holds the touched window (658), so that
// a touch anywhere in a tile makes it the active one; false outside a tile.
bool NotifyTilePressed(const QWidget* touched);
