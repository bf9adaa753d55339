#pragma once
// "Select All" (1088) and "Clear All" (1089) under a multiple-choice list:
// each sets every row of the list at once.

class QHBoxLayout;
class QListWidget;
class QWidget;

// The two buttons in a row, children of parent.
QHBoxLayout* MakeSelectAllButtons(QListWidget* list, QWidget* parent);
