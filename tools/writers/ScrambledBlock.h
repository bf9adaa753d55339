#pragma once
// A block of a navigation file as the program stores it: scrambled.

#include "LittleEndian.h"

Bytes Scrambled(Bytes block);
