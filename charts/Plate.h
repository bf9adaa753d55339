#pragma once
// One approach plate: a page of an airport's instrument procedure in a plate
// book, where its page lies in the book's page file and, for a plate drawn to
// scale, how a position maps onto the page.

#include "ChartPoint.h"
#include "ImageGeometry.h"

#include <cstdint>
#include <memory>
#include <string>

class CChartFileReader;
class CGDImage;
class CPlateBook;
class CWaypoint;

class CPlate {
public:
    // The scanned page and the page as shown.
    static constexpr int kScanWidth = 903;
    static constexpr int kScanHeight = 1386;
    static constexpr int kPageWidth = 800;
    static constexpr int kPageHeight = 1275;
    // A record's fixed part, before its trailing text.
    static constexpr std::uint64_t kFixedBytes = 204;

    CPlate(int version, CPlateBook* book);
    ~CPlate();
    CPlate(const CPlate&) = delete;
    CPlate& operator=(const CPlate&) = delete;

    // Reads one record; with lookupAirports the airport is looked up in the
    // installed airport list. Throws CFileException when the record is cut
    // short or its text length is impossible.
    void ReadRecord(CChartFileReader& reader, bool lookupAirports);
    // Looks the airport up in the installed airport list (for a record read
    // before the list was there); none when the list is not installed.
    void LookupAirport();

    // The page as shown, owned by the caller: the stored image, or for a
    // book of version 6 and later the 800 x 1275 page composed of the stored
    // middle and the book's shared edge strips. Throws CFileException when
    // the page file is missing, damaged or not a data file, and
    // std::invalid_argument for a strip the book does not hold.
    CGDImage* LoadPageImage() const;
    // Where the position lies on the shown page; (-1, -1) when the plate is
    // not drawn to scale or the position lies off its plan view.
    SImagePoint PointToPixel(const CChartPoint& position) const;

    int GetVersion() const { return m_nVersion; }
    CPlateBook* GetBook() const { return m_pBook; }
    const std::string& GetCity() const { return m_strCity; }
    const std::string& GetAirportName() const { return m_strAirportName; }
    const std::string& GetTitle() const { return m_strTitle; }
    const std::string& GetIdent() const { return m_strIdent; }
    std::int32_t GetPageOffset() const { return m_nPageOffset; }
    // The airport the navigation data knows for the ident; null for none.
    const CWaypoint* GetAirport() const { return m_pAirport.get(); }
    bool IsGeoReferenced() const { return m_nGeoReferenced == 1; }
    // How far the plate's north is turned on the page, in degrees.
    std::int32_t GetRotation() const { return m_rotation; }

private:

    int m_nVersion;
    CPlateBook* m_pBook;
    std::string m_strCity;
    std::string m_strAirportName;
    std::string m_strTitle;
    std::string m_strIdent;
    std::int32_t m_nPageOffset = 0;
    std::unique_ptr<CWaypoint> m_pAirport;
    std::int32_t m_nGeoReferenced = 0;
    std::int32_t m_planLeft = 0;
    std::int32_t m_planTop = 0;
    std::int32_t m_planRight = 0;
    std::int32_t m_planBottom = 0;
    CChartPoint m_reference;
    std::int32_t m_referenceX = 0;
    std::int32_t m_referenceY = 0;
    double m_scale = 0;
    std::int32_t m_rotation = 0;
};
