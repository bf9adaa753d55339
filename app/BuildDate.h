#pragma once
// The build date as the About box shows it.

#include <string>

// The compiler's date ("Sep 17 2012", with a space before a one-digit day)
// written out: "September 17, 2012". A text of another shape is kept as it is.
std::string BuildDateText(const char* compilerDate);
