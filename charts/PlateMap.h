#pragma once
// One airport with plates, for the plate markers of the maps: its first plate
// in a book and the text "city/airport name" the marker list sorts by.

#include <string>

class CPlate;

struct SPlateMap {
    const CPlate* plate = nullptr;
    std::string text;
};
