#pragma once
// The sample data set of the checkout, which the program's own tests open
// as its data root.

#include "QzPaths.h"

#include <string>

inline const std::string kSampleRoot = std::string(qz::SourceDir()) + "/data/";
