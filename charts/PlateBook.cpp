/*
 * Loads a book by reading its index front to back: version, plate records and, from version 6 on,
 * the list of edge strips. The index is closed after loading and opened again for each strip image
 * asked for. The validity date is kept as text and parsed whenever it is shown or compared.
 */
#include "PlateBook.h"

#include "ChartFileReader.h"
#include "GDImage.h"
#include "GDImageListOb.h"
#include "SecureFile.h"

#include <cstdio>
#include <tuple>
#include <stdexcept>

namespace {

constexpr int kFirstVersionWithStrips = 6;

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// "yyyy:mm:dd" as year, month and day; false unless it is a calendar day.
bool ParseValidTo(const std::string& text, int& year, int& month, int& day)
{
    char tail = 0;
    // The trailing %c catches anything after the day: "2024:02:29" converts three fields and
    // passes, "2024:02:29x" converts four and fails.
    if (std::sscanf(text.c_str(), "%d:%d:%d%c", &year, &month, &day, &tail) != 3)
        return false;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1900 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    return day <= kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

} // namespace

CPlateBook::~CPlateBook()
{
    m_sideStrips.DeleteAll();
}

bool CPlateBook::Load(const std::string& folder, const std::string& name, bool lookupAirports)
{
    m_strFolder = folder;
    m_strName = name;
    CSecureFile file;
    try {
        file.OpenDataFile(GetIndexFilePath(), 1, 0);
        CChartFileReader reader(file);
        const int version = reader.ReadInt32();
        reader.ReadInt32();   // the data cycle
        // The size passed is the least a record can take: its fixed part and the length in front
        // of its text.
        const std::int32_t count = reader.ReadCount(CPlate::kFixedBytes + 4);
        m_plates.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            // Each plate keeps this book's address, so the book must stay where it is once loaded.
            auto plate = std::make_unique<CPlate>(version, this);
            plate->ReadRecord(reader, lookupAirports);
            m_plates.push_back(std::move(plate));
        }
        m_strValidTo = file.GetName();
        if (version < kFirstVersionWithStrips)
            return true;
    } catch (const CFileException&) {
        // Plates read before the failure go too, so a failed load leaves no partial book.
        m_plates.clear();
        return false;
    }
    // Caught apart from the records, so that a bad strip list does not discard plates already
    // read.
    try {
        m_sideStrips.ReadIndex(file);   // empty when damaged
    } catch (const CFileException&) {
        m_sideStrips.DeleteAll();
    }
    return true;
}

CGDImage* CPlateBook::LoadSideStrip(int index) const
{
    if (index < 0 || index >= m_sideStrips.GetSize())
        throw std::invalid_argument("plate edge strip " + std::to_string(index) + " of " + m_strName);
    CSecureFile file;
    file.OpenDataFile(GetIndexFilePath(), 1, 0);
    // The strip images lie in the index file, not in the page file.
    return static_cast<const CGDImageListOb*>(m_sideStrips.GetAt(index))->LoadImage(file);
}

std::string CPlateBook::GetValidToText() const
{
    int year = 0;
    int month = 0;
    int day = 0;
    if (!ParseValidTo(m_strValidTo, year, month, day))
        return "Valid To: unknown";
    char date[32];
    std::snprintf(date, sizeof date, "%02d/%02d/%02d", month, day, year % 100);
    return std::string("Valid To: ") + date;
}

bool CPlateBook::IsExpiredOn(int year, int month, int day) const
{
    int lastYear = 0;
    int lastMonth = 0;
    int lastDay = 0;
    if (!ParseValidTo(m_strValidTo, lastYear, lastMonth, lastDay))
        return false;
    // Compares year, then month, then day. The last day itself still counts as valid: 2024:03:31
    // is expired on April 1 but not on March 31.
    return std::tie(lastYear, lastMonth, lastDay) < std::tie(year, month, day);
}
