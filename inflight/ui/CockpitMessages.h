#pragma once
// The questions and reports the cockpit puts to the pilot, through the
// application's message boxes.

#include <string>

// True when the pilot answers Yes.
bool AskYesNo(const std::string& question);
void ReportProblem(const std::string& text);
// The application-wide notification, when there is an application.
void NotifyApp(int code, void* data = nullptr);
