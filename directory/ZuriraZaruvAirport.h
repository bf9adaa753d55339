#pragma once
// One airport of the directory: its record and texts, its nine detail lists,
// its diagram and airspace pictures read on first use, and the HTML of the
// sections of its page. Texts from the data files are escaped where they go
// into a page.

#include "CoreObject.h"
#include "DirectoryRecords.h"
#include "ZuriraZaruvFBO.h"
#include "ZuriraZaruvFuel.h"
#include "ZuriraZaruvKeyedItem.h"
#include "ZuriraZaruvRecordItem.h"
#include "ZuriraZaruvTypedItem.h"

#include <array>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

class CGDImage;

// The texts an airport takes from its region's main pool.
struct SFGAirportTexts {
    std::string ident, name, city;
    std::array<std::string, 5> summary;
    std::string feeFlag, beaconFlag, highlightFlag;
    std::array<std::string, 2> highlighted;
};

class CZuriraZaruvAirport : public CCoreObject {
public:
    static constexpr int kMaxAirspace = 12;

    // folder is the region's folder, where its picture files lie.
    CZuriraZaruvAirport(const SFGAirportRecord& record, const SFGGraphicRecord& graphics, SFGAirportTexts texts,
                        std::string folder);
    ~CZuriraZaruvAirport() override;

    // A nation's directory holds some 17,000 airports of about 1 KB each,
    // made together when its windows first list them: they lie packed in
    // huge pages (BlockPool.h), which the system fills 2 MB at a time,
    // rather than each touching fresh small pages of the heap. A freed
    // airport's place is taken again.
    static void* operator new(std::size_t bytes);
    static void operator delete(void* airport, std::size_t bytes);

    const std::string& GetIdent() const { return m_texts.ident; }
    const std::string& GetName() const { return m_texts.name; }
    const std::string& GetCity() const { return m_texts.city; }
    const std::string& GetState() const { return m_record.state; }
    std::int32_t GetAirportId() const { return m_record.key; }
    double GetLatitude() const { return m_record.latitude; }
    double GetLongitude() const { return m_record.longitude; }
    std::int32_t GetElevation() const { return m_record.elevation; }
    bool HasApproach() const { return m_record.approach == 1; }
    std::int32_t GetDiagramIndex() const { return m_record.diagram; }

    CZuriraZaruvFOIList& GetFlightOperations() { return m_foi; }
    CZuriraZaruvFreqList& GetFrequencies() { return m_freq; }
    CZuriraZaruvTPAList& GetTrafficPattern() { return m_tpa; }
    CZuriraZaruvFinderList& GetFinder() { return m_finder; }
    CZuriraZaruvCustomsList& GetCustoms() { return m_customs; }
    CZuriraZaruvFSSList& GetFss() { return m_fss; }
    CZuriraZaruvRemarkList& GetRemarks() { return m_remarks; }
    CZuriraZaruvFBOList& GetBusinesses() { return m_businesses; }
    CZuriraZaruvFuelList& GetFuelReports() { return m_fuel; }

    // The diagram, read once; null when the airport has none, or when its
    // block lies outside "fg_XX.img" or is cut short. A missing or invalid
    // picture file throws CFileException, and the next call tries again.
    CGDImage* GetDiagramImage();
    int GetAirspaceCount() const { return int(m_airspaceOffsets.size()); }
    // The offset of graphic i in "fg_XX.spc"; -1 when there is no graphic i.
    std::int32_t GetAirspaceImageIndex(int i) const;
    // Graphic i, read once, as the diagram is.
    CGDImage* GetAirspaceImage(int i);

    std::string GetGeneralInfoHtml() const;
    std::string GetFlightOperationsHtml() const;
    std::string GetFrequenciesHtml() const;
    std::string GetTrafficPatternHtml() const;
    std::string GetAirportFinderHtml() const;
    // appFolder holds "Services/ZuriraZaruv/Images/Locations/".
    std::string GetCustomsHtml(const std::string& appFolder) const;
    std::string GetFssHtml() const;
    // Reports of the 90 days before now, each kind shown by its newest; a
    // report dated "SAMPLE" is an undated sample, shown with that word.
    std::string GetFuelPricesHtml(std::time_t now) const;
    std::string GetFuelPricesHtml() const { return GetFuelPricesHtml(std::time(nullptr)); }

private:
    CGDImage* ReadImage(const std::string& extension, std::int32_t offset, std::unique_ptr<CGDImage>& cache);

    SFGAirportRecord m_record;
    SFGGraphicRecord m_graphics;
    SFGAirportTexts m_texts;
    std::string m_strFolder;
    std::vector<std::int32_t> m_airspaceOffsets;
    CZuriraZaruvFOIList m_foi;
    CZuriraZaruvFreqList m_freq;
    CZuriraZaruvTPAList m_tpa;
    CZuriraZaruvFinderList m_finder;
    CZuriraZaruvCustomsList m_customs;
    CZuriraZaruvFSSList m_fss;
    CZuriraZaruvRemarkList m_remarks;
    CZuriraZaruvFBOList m_businesses;
    CZuriraZaruvFuelList m_fuel;
    std::unique_ptr<CGDImage> m_diagram;
    std::array<std::unique_ptr<CGDImage>, kMaxAirspace> m_airspace;
};
