#pragma once
// One entry of the recently opened instrument procedures that the in-flight
// plate windows keep in the preferences for the run: the plate it refers to,
// which belongs to the plate list, never to the entry.

#include "CoreObject.h"

class CPlate;

class CRecentIP : public CCoreObject {
public:
    explicit CRecentIP(const CPlate* plate) : m_pPlate(plate) {}

    const CPlate* GetPlate() const { return m_pPlate; }

private:
    const CPlate* m_pPlate;
};
