#pragma once
// The navigation records keep latitudes and longitudes in whole millionths
// of a degree.

constexpr double kMicroDegrees = 1000000.0;
