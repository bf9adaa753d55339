#pragma once
// Files a domestic IFR flight plan in the ICAO layout; its other information
// can announce the aircraft's RNAV capability. It lives in the XML form only.

#include "DuatsPlanRequest.h"

class CEntireRouteList;
class CPilot;

class CDFileDomICAOFlightPlan : public CDuatsPlanRequest {
public:
    // Without a trip or pilot those fields stay empty.
    explicit CDFileDomICAOFlightPlan(const CEntireRouteList* trip = nullptr, const CPilot* pilot = nullptr);

    std::string GetName() const override { return "File Domestic ICAO Plan"; }
    std::string& GetCommandLine() override;
    int GetTypeId() const override { return 21; }
    std::string GetRefusal() const override;
    bool ReadBinary(CFile&) override { return true; }
    void WriteBinary(CFile&) const override {}

    // "NAV/RNV" and a code for each phase flown by RNAV, then a blank; empty
    // when none is.
    std::string RnavText() const;

protected:
    CDuatsFields::Order BinaryOrder() const override { return {}; }
    CDuatsFields::Order XmlOrder() const override;
    std::string ConfirmingAnswer() const override { return "F"; }
};
