#pragma once
// Sends the pilot's text to the host's encode, decode or extended decode
// command.

#include "DuatsFieldRequest.h"

class CEntireRouteList;

class CEncodeDecode : public CDuatsFieldRequest {
public:
    enum EKind { kEncode = 0, kDecode = 1, kExtendedDecode = 2 };

    // The aircraft id comes from the trip's aircraft, when there is one.
    explicit CEncodeDecode(const CEntireRouteList* trip = nullptr);

    std::string GetName() const override { return "Encode/Decode"; }
    std::string& GetCommandLine() override;
    int GetTypeId() const override { return 1; }

protected:
    CDuatsFields::Order BinaryOrder() const override;
    CDuatsFields::Order XmlOrder() const override;
};
