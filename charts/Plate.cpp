/*
 * Turns one record of a book's index into a plate, composes that plate's page on request and maps
 * positions onto it. Reading a record keeps only where the page lies, so the page file is opened
 * anew for each image. The page and its shared strips are found through the book pointer, which
 * the plate does not own: the book has to outlive its plates.
 */
#include "Plate.h"

#include "AirportList.h"
#include "ByteOrder.h"
#include "ChartFileReader.h"
#include "ChartImageBlock.h"
#include "GDImage.h"
#include "GreatCircle.h"
#include "NavListGlobals.h"
#include "PixelTruncate.h"
#include "PlateBook.h"
#include "SecureFile.h"
#include "Waypoint.h"

#include <cmath>
#include <cstring>

namespace {

std::string TextAt(const unsigned char* bytes, std::size_t size)
{
    return FixedFieldText(reinterpret_cast<const char*>(bytes), size);
}

// Where the composed page puts its parts.
constexpr int kMiddleX = 33;
constexpr int kRightStripX = 767;
constexpr int kFirstStripVersion = 6;

} // namespace

CPlate::CPlate(int version, CPlateBook* book) : m_nVersion(version), m_pBook(book) {}

CPlate::~CPlate() = default;

void CPlate::ReadRecord(CChartFileReader& reader, bool lookupAirports)
{
    // The fields are picked out by byte offset because the doubles at 164, 172 and 188 do not fall
    // on 8-byte boundaries, so a plain struct laid over the record would not match.
    unsigned char record[kFixedBytes];
    reader.ReadBytes(record, sizeof record);
    // It has to be consumed all the same, since the next record starts right after it.
    reader.ReadBlock(reader.ReadLength());   // a text no one reads
    m_strCity = TextAt(record, 30);
    m_strAirportName = TextAt(record + 30, 50);
    m_strTitle = TextAt(record + 80, 50);
    m_strIdent = TextAt(record + 130, 10);
    m_nGeoReferenced = GetInt32(record + 140);
    m_planLeft = GetInt32(record + 144);
    m_planTop = GetInt32(record + 148);
    m_planRight = GetInt32(record + 152);
    m_planBottom = GetInt32(record + 156);
    m_reference.SetLatLon(GetDouble(record + 164), GetDouble(record + 172));
    m_referenceX = GetInt32(record + 180);
    m_referenceY = GetInt32(record + 184);
    m_scale = GetDouble(record + 188);
    m_rotation = GetInt32(record + 196);
    m_nPageOffset = GetInt32(record + 200);
    if (lookupAirports)
        LookupAirport();
}

void CPlate::LookupAirport()
{
    const CAirportList* airports = theAirportList.load();
    if (m_strIdent.empty() || !airports)
        return;
    m_pAirport.reset(airports->FindExact(m_strIdent));
    // A three-character ident the list does not know is tried once more behind a K: "ABC" takes
    // the first airport whose ident starts with "KABC".
    if (!m_pAirport && m_strIdent.size() == 3)
        m_pAirport.reset(airports->FindFirstByPrefix("K" + m_strIdent));
}

CGDImage* CPlate::LoadPageImage() const
{
    CSecureFile file;
    file.OpenDataFile(m_pBook->GetPageFilePath(), 1, 0);
    file.SeekData(m_nPageOffset);
    CChartFileReader reader(file);
    int leftStrip = -1;
    int rightStrip = -1;
    // The two strip numbers stand in front of the image block, so they must be read before it.
    if (m_nVersion >= kFirstStripVersion) {
        leftStrip = reader.ReadInt32();
        rightStrip = reader.ReadInt32();
    }
    std::unique_ptr<CGDImage> stored(ReadImageBlock(reader));
    file.Close();
    if (m_nVersion < kFirstStripVersion)
        return stored.release();

    // Held by a smart pointer until the end, because LoadSideStrip throws for a strip number the
    // book lacks.
    auto page = std::make_unique<CGDImage>();
    page->Create(kPageWidth, kPageHeight);
    page->FillAll(0);
    page->PasteImage(*stored, kMiddleX, 0, 0, 0);
    const std::unique_ptr<CGDImage> left(m_pBook->LoadSideStrip(leftStrip));
    page->PasteImage(*left, 0, 0, 0, 0);
    const std::unique_ptr<CGDImage> right(m_pBook->LoadSideStrip(rightStrip));
    page->PasteImage(*right, kRightStripX, 0, 0, 0);
    return page.release();
}

SImagePoint CPlate::PointToPixel(const CChartPoint& position) const
{
    if (!IsGeoReferenced())
        return {-1, -1};
    double distanceNm = 0;
    const double course = GreatCircleCourse(m_reference, position, distanceNm);
    // A course runs clockwise from north, the angle anticlockwise from the page's right. With no
    // rotation, course 90 gives angle 0 and moves right; course 0 gives 90 degrees and moves up,
    // as y is subtracted.
    const double angle = -((course - 90) + m_rotation) * M_PI / 180;
    const double run = distanceNm * m_scale;
    const double x = m_referenceX + std::trunc(std::cos(angle) * run);
    const double y = m_referenceY - std::trunc(std::sin(angle) * run);
    // Asked as "not inside" so that a coordinate that is not a number is turned away too; the plan
    // view's border itself counts as outside.
    if (!(x > m_planLeft && x < m_planRight && y > m_planTop && y < m_planBottom))
        return {-1, -1};
    // The record's pixels are those of the scan: x 451 of 903 becomes 399.6 and is cut to 399 of
    // 800.
    return {TruncatePixel(x * (double(kPageWidth) / kScanWidth)), TruncatePixel(y * (double(kPageHeight) / kScanHeight))};
}
