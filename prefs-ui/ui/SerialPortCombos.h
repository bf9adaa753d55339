#pragma once
// The port list of the GPS and traffic pages: the machine's serial ports,
// or "COM1" to "COM6" when none was found.

#include <string>
#include <vector>

class QComboBox;
class QWidget;

// Fills the list with the ports; keeps its own entries when there are none.
void FillPortList(QComboBox& list, const std::vector<std::string>& ports);
// A drop-down list of fixed texts with the control id.
QComboBox* MakeDropList(QWidget* parent, int id, const std::vector<const char*>& texts);
