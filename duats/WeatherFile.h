#pragma once
// One chart of a DUATS chart catalogue: its code on the host (also its file
// name and its element in the stored selection), its number and its title.

#include "CoreObject.h"

#include <string>

class CWeatherFile : public CCoreObject {
public:
    // White space at the end of the code and the title is dropped.
    CWeatherFile(std::string code, long number, std::string title);

    const std::string& GetCode() const { return m_strCode; }
    long GetNumber() const { return m_nNumber; }
    const std::string& GetTitle() const { return m_strTitle; }
    bool IsSelected() const { return m_bSelected; }
    void SetSelected(bool selected) { m_bSelected = selected; }

private:
    std::string m_strCode;
    long m_nNumber;
    std::string m_strTitle;
    bool m_bSelected = false;
};
