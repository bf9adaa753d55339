// The HTML of the sections of an airport's page.

#include "ChartPoint.h"
#include "HtmlText.h"
#include "ZuriraZaruvAirport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

const char* const kNoFuelReports = "<I>There are no fuel price reports within the last 90 days.</I>";
// The date of the sample data set's invented reports: they have no day to
// age from, and show as samples whenever the page is drawn.
const char* const kSampleReportDate = "SAMPLE";

// An unknown type gives an empty name, and its box is drawn with a blank title.
std::string FrequencyName(int type)
{
    static const std::map<int, const char*> names{
        {1, "ATIS"},        {2, "TOWER"},         {3, "TOWER"},    {4, "TWR/CTAF"},     {5, "CTAF"},
        {6, "GROUND"},      {7, "APC/DEP"},       {8, "APC/DEP"},  {9, "APC"},          {10, "APC"},
        {11, "DEP"},        {12, "DEP"},          {13, "DELIVERY"}, {14, "AWOS"},       {15, "AWSS"},
        {16, "ASOS"},       {17, "VFR ADV"},      {18, "GCO"},     {19, "Gate Control"}, {20, "Final Control"},
        {21, "Metering"},   {22, "VOT"},          {23, "Helicopter"}, {24, "Additional"}, {25, "ILS"},
        {26, "LOC"},        {27, "LDA"},          {28, "SDF"}};
    const auto found = names.find(type);
    return found == names.end() ? std::string() : found->second;
}

std::string FlightOperationsHeading(int type)
{
    static const std::map<int, const char*> names{{1, "General:"},  {2, "Noise Abate:"}, {3, "Arrival/Departure:"},
                                                  {4, "Arrival:"},  {5, "Departure:"},   {6, "Obstructions:"}};
    const auto found = names.find(type);
    return found == names.end() ? std::string() : found->second;
}

// Fixed widths with leading zeros, year first, make the order of the texts the order of the days:
// "2024:03:09" sorts before "2024:12:01". The fuel report's age check compares the texts and rests
// on this.
std::string DayText(int year, int month, int day)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d:%02d:%02d", year, month, day);
    return text;
}

std::string LocalDayText(std::tm day)
{
    return DayText(day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
}

// The report's day as the local calendar has it, so that a day past the end
// of its month rolls into the next; empty when the date has no three parts.
std::string ReportDayText(const std::string& date)
{
    // Starts with one part, and each dash opens another, so two dashes are the least that give a
    // full date. Parts after the third are ignored.
    std::vector<std::string> parts(1);
    for (const char c : date) {
        if (c == '-')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    if (parts.size() < 3)
        return {};
    int year = LeadingNumber(parts[0]);
    int month = LeadingNumber(parts[1]);
    int day = LeadingNumber(parts[2]);
    // A year out of range moves to the nearer limit, while a bad month or day becomes 1: parts
    // read as 1950, 13 and 40 end as 1970:01:01.
    year = year < 1970 ? 1970 : year > 3000 ? 3000 : year;
    month = month < 1 || month > 12 ? 1 : month;
    day = day < 1 || day > 31 ? 1 : day;
    std::tm calendar{};
    calendar.tm_year = year - 1900;
    calendar.tm_mon = month - 1;
    calendar.tm_mday = day;
    // A negative value has mktime work out daylight saving for that day itself. The call also
    // rewrites the fields in place: 30 February 2023 comes back as 2 March, 2023:03:02.
    calendar.tm_isdst = -1;
    std::mktime(&calendar);
    return LocalDayText(calendar);
}

std::string CutOffText(std::time_t now)
{
    std::tm today{};
    localtime_r(&now, &today);
    // The day of the month may fall below 1, and mktime carries it back through the months: 10
    // March 2024 gives day -80, which becomes 2023:12:11. Counting calendar days instead of
    // seconds keeps a clock change from shifting the result.
    today.tm_mday -= 90;
    today.tm_isdst = -1;
    std::mktime(&today);
    return LocalDayText(today);
}

std::string FuelKind(const CZuriraZaruvFuel& report)
{
    // The line breaks keep neighbouring fields apart; without them "AB" with "C" and "A" with "BC"
    // would be the same kind.
    return report.GetBusiness() + '\n' + report.GetBrandName() + '\n' + report.GetPaymentName() + '\n' +
           report.GetFuelTypeName() + '\n' + report.GetServiceName();
}

// Dollars per gallon; a figure from the fuel file that is no price (not a
// number, negative, or past any pump's) is shown as unknown.
std::string PriceText(double dollarsPerGallon)
{
    constexpr double kNoPumpPrice = 10000.0;
    // The finite test is needed for a not-a-number, which both comparisons would let through. The
    // limit itself counts as unknown: 10000 gives "n/a", 9999.5 gives "$9999.50".
    if (!std::isfinite(dollarsPerGallon) || dollarsPerGallon < 0 || dollarsPerGallon >= kNoPumpPrice)
        return "n/a";
    char price[32];
    std::snprintf(price, sizeof price, "$%.2f", dollarsPerGallon);
    return price;
}

} // namespace

std::string CZuriraZaruvAirport::GetGeneralInfoHtml() const
{
    const CChartPoint point(GetLatitude(), GetLongitude());
    const auto& s = m_texts.summary;
    std::string html = "<B>" + std::to_string(GetElevation()) + "'</B> ";
    html += HtmlEscape(s[0]) + HtmlEscape(s[1]) + " ";
    if (HasApproach())
        html += "[IAP]. ";
    html += point.FormatLatitude(3) + ", " + point.FormatLongitude(3) + ". ";
    html += HtmlEscape(s[2]) + " " + HtmlEscape(s[3]) + " ";
    if (m_texts.feeFlag == "1")
        html += "Fee. ";
    html += HtmlEscape(s[4]) + " <B>";
    // The beacon flag counts only inside this branch. With the highlight flag off, the bold pair
    // opened just above stays empty.
    if (m_texts.highlightFlag == "1") {
        if (m_texts.beaconFlag == "1")
            html += "Bcn. ";
        html += HtmlEscape(m_texts.highlighted[0]) + " " + HtmlEscape(m_texts.highlighted[1]) + " ";
    }
    return html + "</B>";
}

std::string CZuriraZaruvAirport::GetFlightOperationsHtml() const
{
    if (m_foi.GetSize() == 0)
        return "<I>No Flight Operations Info</I>";
    constexpr int kNeverShown = 7;
    std::string html;
    // Matches none of the known heading types, so a first item of such a type opens its heading;
    // first then keeps a line break from going before it.
    int previous = -1;
    bool first = true;
    for (int i = 0; i < m_foi.GetSize(); ++i) {
        const auto& item = *m_foi.At(i);
        // Skipped before previous is touched, so two items of type 2 with a hidden one between
        // them still share one heading.
        if (item.GetType() == kNeverShown)
            continue;
        // A heading is written where the type changes, not once per type, so one heading for each
        // type depends on the list keeping equal types together. Types 1, 1, 3 give "General:"
        // with two texts, a break, then "Arrival/Departure:".
        if (item.GetType() != previous) {
            if (!first)
                html += "<BR>";
            first = false;
            html += "<SPAN CLASS='sub_heading'><B>" + FlightOperationsHeading(item.GetType()) + "</B></SPAN> ";
            previous = item.GetType();
        }
        html += HtmlEscape(item.GetText()) + " ";
    }
    return html + "<BR>";
}

std::string CZuriraZaruvAirport::GetFrequenciesHtml() const
{
    if (m_freq.GetSize() == 0)
        return "<I>No Frequency Info</I>";
    std::string html;
    for (int i = 0; i < m_freq.GetSize(); ++i) {
        const auto& item = *m_freq.At(i);
        html += "<DIV CLASS='freqbox'><P CLASS='box' ALIGN='CENTER'><STRONG><U>" + FrequencyName(item.GetType()) +
                "</U></STRONG><BR>" + HtmlEscape(item.GetText()) + "</P></DIV>";
    }
    return html;
}

std::string CZuriraZaruvAirport::GetTrafficPatternHtml() const
{
    if (m_tpa.GetSize() == 0)
        return "<I>No Traffic Pattern Info</I>";
    constexpr int kShown = 1;
    std::string html;
    // Other types are passed over without a word, so a list holding only those gives an empty
    // string and not the message above, which is for an empty list.
    for (int i = 0; i < m_tpa.GetSize(); ++i)
        if (m_tpa.At(i)->GetType() == kShown)
            html += HtmlEscape(m_tpa.At(i)->GetText()) + "<BR>";
    return html;
}

std::string CZuriraZaruvAirport::GetAirportFinderHtml() const
{
    if (m_finder.GetSize() == 0)
        return "<I>No Airport Finder Info</I>";
    // A single row without a distance stands for a VOR on the field itself. Among several rows an
    // empty distance is just an empty cell.
    if (m_finder.GetSize() == 1 && m_finder.At(0)->GetRecord().distance.empty())
        return "<TABLE><TR><TD><I>VOR on field, see Airport Diagram.</I></TD></TR></TABLE>";
    std::string html = "<TABLE><TR><TD><STRONG><U>VOR</U></STRONG></TD><TD><STRONG><U>FREQ</U></STRONG></TD>"
                       "<TD><STRONG><U>RAD</U></STRONG></TD><TD><STRONG><U>NM</U></STRONG></TD></TR>";
    for (int i = 0; i < m_finder.GetSize(); ++i) {
        const auto& row = m_finder.At(i)->GetRecord();
        html += "<TR><TD>" + HtmlEscape(row.vor) + "</TD><TD>" + HtmlEscape(row.frequency) + "</TD><TD>" +
                HtmlEscape(row.radial) + "&deg</TD><TD ALIGN=RIGHT>" + HtmlEscape(row.distance) + "</TD></TR>";
    }
    return html + "</TABLE>";
}

std::string CZuriraZaruvAirport::GetCustomsHtml(const std::string& appFolder) const
{
    std::string html;
    for (int i = 0; i < m_customs.GetSize(); ++i) {
        const auto& item = *m_customs.At(i);
        if (item.GetKeyWord() == "location")
            html += LocationPicture(appFolder, LeadingNumber(item.GetText())) + "'>";
        // Texts of one character or none are not printed. If no item adds anything, the fallback
        // below is returned, which also covers an empty list.
        if (item.GetText().size() > 1)
            html += HtmlEscape(item.GetText()) + " ";
    }
    return html.empty() ? "<I>None Available</I>" : html;
}

std::string CZuriraZaruvAirport::GetFssHtml() const
{
    if (m_fss.GetSize() == 0)
        return "<I>No FSS Info</I>";
    std::string html;
    for (int i = 0; i < m_fss.GetSize(); ++i)
        html += HtmlEscape(m_fss.At(i)->GetText()) + "<BR>";
    return html;
}

std::string CZuriraZaruvAirport::GetFuelPricesHtml(std::time_t now) const
{
    const std::string cutOff = CutOffText(now);
    std::string html = "<TABLE WIDTH='100%'><TR><TD><B>Date</B></TD><TD><B>Business</B></TD><TD><B>Brand</B></TD>"
                       "<TD><B>Oct</B></TD><TD><B>$/Gal</B></TD><TD><B>Pmnt</B></TD><TD><B>Svc</B></TD></TR>";
    bool anyRow = false;
    std::vector<std::string> kindsBefore;
    for (int i = 0; i < m_fuel.GetSize(); ++i) {
        const auto& report = *m_fuel.At(i);
        const std::string kind = FuelKind(report);
        const bool seen = std::find(kindsBefore.begin(), kindsBefore.end(), kind) != kindsBefore.end();
        // Remembered even when the report is not shown, so the first report of a kind in the list
        // settles that kind. Showing the newest therefore depends on the list holding it ahead of
        // the older ones.
        kindsBefore.push_back(kind);
        const bool sample = report.GetDate() == kSampleReportDate;
        const std::string day = sample ? report.GetDate() : ReportDayText(report.GetDate());
        // The comparison is strict: with a cut-off of 2023:12:11 a report of that day is left out
        // and one of 2023:12:12 is shown. A date without three parts gives an empty day, which
        // sorts before any cut-off and drops out as well.
        if (!(sample || day > cutOff) || seen)
            continue;
        html += "<TR><TD>" + day + "</TD><TD>" + HtmlEscape(report.GetBusiness()) + "</TD><TD>" +
                report.GetBrandName() + "</TD><TD>" + report.GetFuelTypeName() + "</TD><TD>" + PriceText(report.GetPrice()) + "</TD><TD>" +
                report.GetPaymentName() + "</TD><TD>" + report.GetServiceName() + "</TD></TR>";
        anyRow = true;
    }
    // Without a row the table begun above, headings included, is thrown away for the message. The
    // update link follows in both cases.
    html = anyRow ? html + "</TABLE>" : kNoFuelReports;
    return html + "<BR><A CLASS='addfuelprice' ID='addfuelprice' HREF=''>Update Fuel Price</A>";
}
