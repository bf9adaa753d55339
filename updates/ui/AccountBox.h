#pragma once
// The message boxes of the account set-up.

#include "Types.h"

#include <string>

// Shows the text under the account set-up's caption; 0 when no application
// runs to show it.
int ShowAccountBox(const std::string& text, UINT type);
