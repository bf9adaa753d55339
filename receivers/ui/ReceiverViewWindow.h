#pragma once
// The satellite and raw data views are windows of their own, made without a
// parent. Left open, they must not keep the program running once the pilot
// has closed the main window; nor may the program's end count as the pilot
// closing them, which would drop the choice to show them at every GPS start.

class QDialog;

void LetTheProgramEndWithTheViewOpen(QDialog& view);
