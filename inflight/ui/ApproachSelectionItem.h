#pragma once
// The data of one row of the cockpit's plate finder: the airport identifier
// as the plates store it, the row's city or procedure title, and the plate
// the row stands for (the plates collection's, never the row's).

#include "CoreObject.h"

#include <string>

class CPlate;

class CApproachSelectionItem : public CCoreObject {
public:
    CApproachSelectionItem(std::string name, std::string text, const CPlate* plate)
        : m_name(std::move(name)), m_text(std::move(text)), m_pPlate(plate)
    {
    }

    std::string m_name;
    std::string m_text;
    const CPlate* m_pPlate;
};
