#pragma once
// The icon package the program ships, read once for the tests that draw with
// its pictures (a picture finder is a plain function, so the list outlives
// each test) and freed at exit, where the leak check looks.

#include "IconList.h"
#include "QzPaths.h"

#include <string>

inline CIconList& ShippedIcons()
{
    struct SOwnedIcons : CIconList {
        SOwnedIcons() : CIconList(std::string(qz::SourceDir()) + "/data/Services/Quazel/images/images.dat") {}
        ~SOwnedIcons() { DeleteAll(); }
    };
    static SOwnedIcons icons;
    return icons;
}
