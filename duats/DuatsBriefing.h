#pragma once
// A weather briefing request: the abbreviated, standard and outlook kinds.
// Each has a code for FAA-format weather and one for plain language, whose
// header also says whether both are wanted and names the time zone; each
// keeps the pilot's last choice of its flags in the profile (section
// "Settings") as the default of the next request.

#include "DuatsFieldRequest.h"
#include "DuatsCommandLine.h"
#include "TimeZone.h"

#include <memory>

class CDuatsPrefs;
class CDuatsTripSource;
class CRegistryProfile;
class CSelectedWeatherList;

class CDuatsBriefing : public CDuatsFieldRequest {
public:
    ~CDuatsBriefing() override;

    // The flag's value; with save the profile keeps it too.
    void SetFlag(const char* element, int value, bool save);
    CTimeZone& GetTimeZone() { return m_timeZone; }
    // Null for the kinds that offer no product choice.
    CSelectedWeatherList* GetProducts() const { return m_pProducts.get(); }

protected:
    // The product list comes from the product file of the application
    // folder (an empty folder offers none); it throws CFileException when
    // the file cannot be read.
    CDuatsBriefing(const CDuatsPrefs& prefs, CRegistryProfile* profile, const std::string* productsFolder);

    // A number whose default the profile keeps.
    void AddProfileNumber(const char* element, int byDefault);
    // The common fields a trip gives.
    void TakeFromTrip(const CDuatsTripSource& trip, bool withLegTimes);
    // The route fields: departure, destination, route of flight, alternate.
    void AddRouteFields();
    void TakeRouteFromTrip(const CDuatsTripSource& trip);
    // The route briefings' fields from the aircraft to the weather corridor.
    void AppendRoute(CDuatsCommandLine& line) const;
    // "#" and the FAA code, or the plain code, N or Y (both) and the zone.
    CDuatsCommandLine Header(const std::string& faaCode, const std::string& plainCode) const;

    bool ReadBinaryTail(CFile& file) override;
    void WriteBinaryTail(CFile& file) const override;
    void ReadXmlTail(CXercesXMLParser& parser, CMarkupNode* node) override;
    void WriteXmlTail(CXMLOutFile& writer, CMarkupNode* node) const override;

private:
    CRegistryProfile* m_pProfile;
    CTimeZone m_timeZone;
    std::unique_ptr<CSelectedWeatherList> m_pProducts;
};
