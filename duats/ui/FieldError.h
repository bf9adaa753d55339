#pragma once
// A field the pilot must correct: its message in a message box with an OK
// button, then the field's whole text selected and the focus on it.

class QWidget;

void ShowFieldError(const char* message, QWidget* field);
