/*
 * Loads an aircraft profile from an XML file, writes it back, and works out climb, descent and
 * cruise figures from its fields. ReadFile stores the path and passes the text to ReadText; Save
 * writes to that stored path, so a path must be set first. ReadText, Save and CopyFrom each go
 * through the same fields, so a new field has to be added to all three. The check lists, moment
 * arms and envelope read, write and copy themselves, after the basic data.
 */
#include "Aircraft.h"

#include "XercesXMLParser.h"

#include "File.h"
#include "Markup.h"
#include "MarkupNode.h"
#include "XMLOutFile.h"

#include <cctype>
#include <cmath>
#include <cstdint>

namespace {

// The only file version this build reads.
constexpr int kFileVersion = 1;

} // namespace

// The id depends only on the file name, without folder or letter case: "a/Skyhawk.acft" and
// "b\SKYHAWK.ACFT" get the same one.
int CAircraft::IdForFile(const std::string& path)
{
    // Both separators count, so Windows and Unix paths give the same name. Without a separator the
    // whole path is the name.
    const size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // FNV-1a over the lower-case name: stable from run to run.
    std::uint32_t hash = 2166136261u;
    // The bytes are taken as unsigned because std::tolower is undefined for negative values other
    // than EOF.
    for (unsigned char c : name) {
        // XOR before multiplying is what makes this the 1a variant; swapping the steps would
        // change the ids. The unsigned product wraps at 32 bits by design.
        hash ^= static_cast<std::uint32_t>(std::tolower(c));
        hash *= 16777619u;
    }
    // Clearing the top bit keeps the id from being negative as an int.
    return static_cast<int>(hash & 0x7FFFFFFFu);
}

// Path and id change together here, so the id always matches the file name just set.
void CAircraft::SetFilePath(const std::string& path)
{
    m_strFilePath = path;
    m_nId = IdForFile(path);
}

// Returns 0 if the file cannot be read or has no Aircraft root, otherwise 1. Path and id are set
// even when reading fails.
int CAircraft::ReadFile(const std::string& path)
{
    SetFilePath(path);
    std::string text;
    if (!ReadXmlFileText(path, text))
        return 0;
    // An empty file counts as read, and the fields keep the values they had.
    if (text.empty())
        return 1;
    return ReadText(std::move(text)) ? 1 : 0;
}

bool CAircraft::ReadText(std::string text)
{
    CMarkup doc;
    doc.SetDoc(std::move(text));
    if (!doc.FindElem("Aircraft"))
        return false;
    // A file without a Version attribute is taken as the current version. Another version, such as
    // 2, returns true with no field changed.
    if (doc.GetAttribInt("Version", kFileVersion) != kFileVersion)
        return true;
    doc.IntoElem();
    // Each value is a forward find, so the values are asked for in the
    // order the file stores them.
    if (doc.FindElem("BasicData") && doc.IntoElem()) {
        // A missing element sets its field to the default given here, whereas a missing BasicData
        // leaves all these fields as they were.
        m_strManufacturer = doc.GetElemString("Manufacturer", "");
        m_strModel = doc.GetElemString("Model", "");
        m_nYear = doc.GetElemInt("Year", 0);
        m_strRegistration = doc.GetElemString("Registration", "");
        m_strHomeBase = doc.GetElemString("HomeBase", "");
        m_strACType = doc.GetElemString("ACType", "");
        m_dFuelOnBoard = doc.GetElemDouble("FuelOnBoard", 0);
        m_dStartupFuel = doc.GetElemDouble("StartupFuel", 0);
        m_strACEquip = doc.GetElemString("ACEquip", "");
        m_strColor = doc.GetElemString("Color", "");
        m_nDuatsProfile = doc.GetElemInt("DuatsProfile", 0);
        m_strDescription = doc.GetElemString("Description", "");
        m_nROC = doc.GetElemInt("ROC", 0);
        m_dClimbFuelFlow = doc.GetElemDouble("ClimbFuelFlow", 0);
        m_dClimbTAS = doc.GetElemDouble("ClimbTAS", 0);
        m_nPower = doc.GetElemInt("Power", 0);
        m_nAltitude = doc.GetElemInt("Altitude", 0);
        m_dFuelFlow = doc.GetElemDouble("FuelFlow", 0);
        m_dTAS = doc.GetElemDouble("TAS", 0);
        m_nROD = doc.GetElemInt("ROD", 0);
        m_dDescendFuelFlow = doc.GetElemDouble("DescendFuelFlow", 0);
        m_dDescendTAS = doc.GetElemDouble("DescendTAS", 0);
        // Steps back up to the children of Aircraft, where the three parts below look for their
        // own elements.
        doc.OutOfElem();
    }
    m_checkLists.ReadXml(doc);
    m_momentArms.ReadXml(doc);
    m_envelope.ReadXml(doc);
    return true;
}

bool CAircraft::Save() const
{
    CXMLOutFile out("Aircraft");
    CMarkupNode* root = out.AddRootElem();
    CMarkupNode* basic = out.AddChildElem("BasicData", root);
    // The order must stay that of ReadText: its finds only go forward, so an element written too
    // early would be skipped and read as its default.
    out.AddChildString(basic, "Manufacturer", m_strManufacturer);
    out.AddChildString(basic, "Model", m_strModel);
    out.AddChildInt(basic, "Year", m_nYear);
    out.AddChildString(basic, "Registration", m_strRegistration);
    out.AddChildString(basic, "HomeBase", m_strHomeBase);
    out.AddChildString(basic, "ACType", m_strACType);
    out.AddChildDouble(basic, "FuelOnBoard", m_dFuelOnBoard);
    out.AddChildDouble(basic, "StartupFuel", m_dStartupFuel);
    out.AddChildString(basic, "ACEquip", m_strACEquip);
    out.AddChildString(basic, "Color", m_strColor);
    out.AddChildInt(basic, "DuatsProfile", m_nDuatsProfile);
    out.AddChildString(basic, "Description", m_strDescription);
    out.AddChildInt(basic, "ROC", m_nROC);
    out.AddChildDouble(basic, "ClimbFuelFlow", m_dClimbFuelFlow);
    out.AddChildDouble(basic, "ClimbTAS", m_dClimbTAS);
    out.AddChildInt(basic, "Power", m_nPower);
    out.AddChildInt(basic, "Altitude", m_nAltitude);
    out.AddChildDouble(basic, "FuelFlow", m_dFuelFlow);
    out.AddChildDouble(basic, "TAS", m_dTAS);
    out.AddChildInt(basic, "ROD", m_nROD);
    out.AddChildDouble(basic, "DescendFuelFlow", m_dDescendFuelFlow);
    out.AddChildDouble(basic, "DescendTAS", m_dDescendTAS);
    m_checkLists.WriteXml(out, root);
    m_momentArms.WriteXml(out, root);
    m_envelope.WriteXml(out, root);
    return out.Save(m_strFilePath);
}

// Only the file goes; the object keeps its path, so a later Save would create the file again.
void CAircraft::DeleteFile() const
{
    CFile::Remove(m_strFilePath);
}

// Copies path and id too, so saving the copy writes to the same file as the original.
void CAircraft::CopyFrom(const CAircraft& other)
{
    if (&other == this)
        return;
    m_strFilePath = other.m_strFilePath;
    m_strManufacturer = other.m_strManufacturer;
    m_strModel = other.m_strModel;
    m_nYear = other.m_nYear;
    m_nId = other.m_nId;
    m_strRegistration = other.m_strRegistration;
    m_strHomeBase = other.m_strHomeBase;
    m_strACType = other.m_strACType;
    m_strACEquip = other.m_strACEquip;
    m_strColor = other.m_strColor;
    m_dFuelOnBoard = other.m_dFuelOnBoard;
    m_dStartupFuel = other.m_dStartupFuel;
    m_nDuatsProfile = other.m_nDuatsProfile;
    m_strDescription = other.m_strDescription;
    m_nROC = other.m_nROC;
    m_dClimbFuelFlow = other.m_dClimbFuelFlow;
    m_dClimbTAS = other.m_dClimbTAS;
    m_nPower = other.m_nPower;
    m_nAltitude = other.m_nAltitude;
    m_dFuelFlow = other.m_dFuelFlow;
    m_dTAS = other.m_dTAS;
    m_nROD = other.m_nROD;
    m_dDescendFuelFlow = other.m_dDescendFuelFlow;
    m_dDescendTAS = other.m_dDescendTAS;
    m_checkLists.CopyFrom(other.m_checkLists);
    m_momentArms.CopyFrom(other.m_momentArms);
    m_envelope.CopyFrom(other.m_envelope);
}

// Still-air distance: climbing from 2000 to 8000 ft at 500 ft/min takes 12 minutes, which at 90
// knots is 18 nautical miles. No climb to make, or no climb rate, gives zero and avoids the
// division.
CDistance CAircraft::GetClimbDistance(double fromAltitudeFt, double toAltitudeFt) const
{
    if (fromAltitudeFt >= toAltitudeFt || m_nROC <= 0)
        return CDistance(0, CDistance::NauticalMiles);
    const double minutes = (toAltitudeFt - fromAltitudeFt) / m_nROC;
    return CDistance(m_dClimbTAS * (minutes / 60), CDistance::NauticalMiles);
}

// The reverse of GetClimbDistance: 18 nautical miles at 90 knots last 12 minutes, which at 500
// ft/min gain 6000 ft.
double CAircraft::GetClimbAltitudeGain(const CDistance& distance) const
{
    if (m_dClimbTAS <= 0)
        return 0;
    return m_nROC * (distance.GetValue(CDistance::NauticalMiles) / m_dClimbTAS * 60);
}

// Mirrors the climb with the altitudes swapped: 9000 down to 3000 ft at 500 ft/min and 120 knots
// takes 24 nautical miles.
CDistance CAircraft::GetDescentDistance(double fromAltitudeFt, double toAltitudeFt) const
{
    if (fromAltitudeFt <= toAltitudeFt || m_nROD <= 0)
        return CDistance(0, CDistance::NauticalMiles);
    const double minutes = (fromAltitudeFt - toAltitudeFt) / m_nROD;
    return CDistance(m_dDescendTAS * (minutes / 60), CDistance::NauticalMiles);
}

// The loss comes back as a positive number of feet for a positive descent rate, and is not limited
// by the height available.
double CAircraft::GetDescentAltitudeLoss(const CDistance& distance) const
{
    if (m_dDescendTAS <= 0)
        return 0;
    return m_nROD * (distance.GetValue(CDistance::NauticalMiles) / m_dDescendTAS * 60);
}

double CAircraft::GetCruiseTAS(int altitudeFt, int power) const
{
    // Power goes with the cube of the speed. Without a reference power there
    // is nothing to scale by, and TAS stands as entered.
    double speed = m_dTAS;
    // With 120 knots entered at 75 power, asking for 60 gives 120 times the cube root of 0.8,
    // about 111.4 knots.
    if (m_dTAS != 0 && m_nPower > 0)
        speed = m_dTAS * std::cbrt(static_cast<double>(power) / m_nPower);
    // Widened before subtracting, so extreme altitudes cannot overflow an int.
    const long long aboveFt = static_cast<long long>(altitudeFt) - m_nAltitude;
    // Adds one percent per 1000 ft, compounded: 3000 ft above the entered altitude multiplies by
    // about 1.0303. Below it the exponent is negative and the speed drops.
    return speed * std::pow(1.01, static_cast<double>(aboveFt) / 1000);
}

std::string CAircraft::GetDisplayText() const
{
    return m_strDescription + "  (" + m_strRegistration + ")";
}
