#pragma once
// Reads a sentence through every sentence type the receiver knows, touching
// every field, for the fuzz test and the fuzz program. The sum keeps the
// reads from being optimised away.

#include "NmeaSentence.h"

double SumEveryNmeaField(const CNmeaSentence& sentence);
