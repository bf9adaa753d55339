#pragma once
// The time between two fixes of a receiver, whose clock is the time of day:
// a fix after midnight follows one before it by seconds, not by minus a day.

#include "CoreTime.h"

// Seconds, with the receiver's milliseconds, from the earlier fix to the later.
double SecondsBetweenFixes(const CCoreTime& earlier, const CCoreTime& later);
