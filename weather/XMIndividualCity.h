#pragma once
// One forecast period of a city in the city-forecast product: a condition
// letter, two temperatures and two probabilities in percent.

#include "CoreObject.h"

#include <string>

class CXMIndividualCity : public CCoreObject {
public:
    std::string m_strCondition;
    int m_nTemperature1 = 0;
    int m_nTemperature2 = 0;
    int m_nProbability1 = 0;
    int m_nProbability2 = 0;
};
