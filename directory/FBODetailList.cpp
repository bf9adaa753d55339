/*
 * Collects a business's details without repeats and joins them into one line, in the order each
 * detail carries.
 */
#include "FBODetailList.h"

void CFBODetailList::AddDetail(const std::string& keyWord, const std::string& value)
{
    // Tested on the raw value: park with "0" is dropped here, before the constructor could turn it
    // into "Park".
    if (value.empty() || value == "0")
        return;
    for (int i = 0; i < GetSize(); ++i)
        if (At(i)->GetKeyWord() == keyWord)
            return;
    Add(new CFBODetail(keyWord, value));
}

void CFBODetailList::AddFromBusiness(const CZuriraZaruvFBODetailList& details)
{
    for (int i = 0; i < details.GetSize(); ++i)
        AddDetail(details.At(i)->GetKeyWord(), details.At(i)->GetText());
}

std::string CFBODetailList::GetText() const
{
    std::string line;
    // Says whether a comma goes before the next detail: "F-" then "100" gives "F-100", and a fuel
    // brand "X" then "Y" gives "X Y".
    bool separate = true;
    for (int i = 0; i < GetSize(); ++i) {
        const CFBODetail& detail = *At(i);
        if (i > 0 && separate)
            line += ", ";
        separate = true;
        if (detail.GetValue() == "1") {
            line += detail.GetKeyWord();
            continue;
        }
        line += detail.GetValue();
        // "F-" and a fuel brand run on into the next detail.
        if (detail.GetValue() == "F-") {
            separate = false;
        } else if (detail.GetOrder() == CFBODetail::kFuelBrandOrder) {
            separate = false;
            line += " ";
        }
    }
    return line;
}
