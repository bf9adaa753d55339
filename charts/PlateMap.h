#pragma once
// One airport with plates, for the plate markers of the maps: its first plate
// in a book, the text "city/airport name" the marker list sorts by, and
// whether it is the plate window's current airport.

#include <string>

class CPlate;

struct SPlateMap {
    const CPlate* plate = nullptr;
    std::string text;
    bool selected = false;
};
