#pragma once
// The symbol a point of the map gets when the icon package lacks its
// picture: a small disc in the colour of the point's kind, so that a missing
// or damaged icon never hides a whole class of airports or navaids.

class CGDImage;

// kind: a navigation icon kind of CDrawSingleIcon, or 0 for a user waypoint.
// The picture lives as long as the program (icon lists keep pointers to it)
// and carries the overlay key as its transparent colour.
CGDImage* GetPlainSymbol(int kind);
