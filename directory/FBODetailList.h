#pragma once
// The service details of one business in their listing order, joined into
// its service line.

#include "FBODetail.h"
#include "OwningList.h"
#include "ZuriraZaruvKeyedItem.h"

#include <string>

struct SOrderAscending {
    bool operator()(const CFBODetail& a, const CFBODetail& b) const { return a.GetOrder() < b.GetOrder(); }
};

class CFBODetailList : public COwningSortedList<CFBODetail, SOrderAscending> {
public:
    // Leaves out an empty value, the value "0" and a key word already listed.
    void AddDetail(const std::string& keyWord, const std::string& value);
    void AddFromBusiness(const CZuriraZaruvFBODetailList& details);
    // The line as the data has it (not escaped).
    std::string GetText() const;
};
