#pragma once
// The port lists of the GPS and traffic pages.

#include <string>
#include <vector>

class QComboBox;
class QWidget;

// Fills the list with the ports, in order.
void FillPortList(QComboBox& list, const std::vector<std::string>& ports);
// A drop-down list of fixed texts with the control id.
QComboBox* MakeDropList(QWidget* parent, int id, const std::vector<const char*>& texts);
