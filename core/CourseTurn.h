#pragma once
// The turn from one course to the next, the short way round: 359 to 1 is a
// turn of 2 degrees to the right, not one of 358 to the left.

// Degrees in (-180, 180], right turns positive.
double CourseTurnDeg(double fromDeg, double toDeg);
