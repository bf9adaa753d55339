#pragma once
// The forecasts of one product, in product order. The list owns them.

#include "CoreList.h"

#include <string>

class CFullTAF;

class CTAFList : public CCoreList {
public:
    CTAFList() = default;
    ~CTAFList() override;
    CTAFList(const CTAFList&) = delete;
    CTAFList& operator=(const CTAFList&) = delete;

    // Keeps the forecast only when its station is in the airport data.
    void AddForecast(const std::string& text);
    CFullTAF* GetForecast(int index) const;
};
