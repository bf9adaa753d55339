#pragma once
// The web sites the installed data bring along: every "websites.dat" below a
// Services folder (its name in any case), one site per line "name<TAB>address".
// The list owns its sites: its owner calls DeleteAll.

#include "CoreList.h"

#include <string>

class CWebSite;

class CWebSiteList : public CCoreList {
public:
    CWebSiteList() = default;
    // Reads every websites.dat below servicesFolder (ending with a separator),
    // file by file in the folder tree's order; unreadable files are skipped.
    explicit CWebSiteList(const std::string& servicesFolder);

    // Adds a site for every line of exactly two TAB-separated fields (a TAB
    // that ends the line makes no field); other lines are skipped. Lines end
    // with LF or CR LF. Returns the number added.
    int ReadSites(const std::string& text);

    CWebSite* GetSite(int index) const;
};
