/*
 * Builds the rows of a settings group and turns what a row shows back into the numbers and indexes
 * the preferences hold. The factories hand the new row to AddSubItem by unique_ptr, so the pointer
 * a caller gets back does not own the row. Most go through AddRow, then add the options and settle
 * whether free text is allowed. A row's value is either a number or a text, and the readers accept
 * both. AltitudeText, IconDisplayName and the device names give the shown form, so the setters and
 * the factories agree on it.
 */
#include "MFCPropertyGridPropertyEx.h"

#include "AppGlobals.h"
#include "DeviceSource.h"
#include "MFCPropertyGridFileProperty.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Placeholder for a device row with nothing to show. It is not added as an option, and
// GetDeviceIndex reads it as -1 as long as no device bears this name.
constexpr const char* kNoDevices = "No Devices Found";

// The altitudes each list offers, ascending.
const std::vector<int>& AltitudesOf(CMFCPropertyGridPropertyEx::AltitudeList list)
{
    // The lists are static because the function returns a reference: they are built once and
    // outlive the call.
    static const std::vector<int> kEnroute = {3000, 6000, 9000, 12000, 18000, 24000, 30000, 34000, 39000, 45000, 53000};
    static const std::vector<int> kEvery3000 = {3000,  6000,  9000,  12000, 15000, 18000, 21000,
                                                24000, 27000, 30000, 33000, 36000, 39000, 42000};
    static const std::vector<int> kEvery5000 = {10000, 15000, 20000, 25000, 30000, 35000, 40000};
    switch (list) {
    case CMFCPropertyGridPropertyEx::kAltitudesEvery3000:
        return kEvery3000;
    case CMFCPropertyGridPropertyEx::kAltitudesEvery5000:
        return kEvery5000;
    // Any value but the two above gets the en-route list, kAltitudesEnroute included.
    default:
        return kEnroute;
    }
}

} // namespace

CMFCPropertyGridPropertyEx* CMFCPropertyGridPropertyEx::AddRow(const std::string& name, const PropertyValue& value,
                                                               const std::string& description, unsigned id)
{
    // The downcast relies on AddSubItem returning the very row it was just given.
    return static_cast<CMFCPropertyGridPropertyEx*>(
        AddSubItem(std::make_unique<CMFCPropertyGridPropertyEx>(name, value, description, id)));
}

CMFCPropertyGridProperty* CMFCPropertyGridPropertyEx::AddValueRow(const std::string& name, const PropertyValue& value,
                                                                  const std::string& description, unsigned id,
                                                                  bool allowEdit, const std::string& validChars)
{
    CMFCPropertyGridPropertyEx* row = AddRow(name, value, description, id);
    row->AllowEdit(allowEdit);
    row->SetValidChars(validChars);
    return row;
}

CMFCPropertyGridPropertyEx* CMFCPropertyGridPropertyEx::AddOnOffRow(const std::string& name, int flag,
                                                                    const std::string& description, unsigned id)
{
    // Any non-zero flag shows as "On"; GetOnOffValue reads it back as 1, so the original number is
    // not kept.
    return AddListRow(name, flag ? "On" : "Off", description, id, {"On", "Off"});
}

CMFCPropertyGridPropertyEx* CMFCPropertyGridPropertyEx::AddAltitudeRow(const std::string& name, int altitudeFt,
                                                                       const std::string& description, unsigned id,
                                                                       AltitudeList list)
{
    // The current altitude need not be in the list: 5000 shows as "5000 MSL" though no list offers
    // it.
    CMFCPropertyGridPropertyEx* row = AddRow(name, AltitudeText(altitudeFt), description, id);
    row->AddOption("None");
    row->AddOption("Surface");
    for (const int altitude : AltitudesOf(list))
        row->AddOption(AltitudeText(altitude));
    row->AllowEdit(list == kAltitudesEnroute);
    return row;
}

CMFCPropertyGridPropertyEx* CMFCPropertyGridPropertyEx::AddListRow(const std::string& name,
                                                                   const std::string& current,
                                                                   const std::string& description, unsigned id,
                                                                   std::initializer_list<const char*> options)
{
    CMFCPropertyGridPropertyEx* row = AddRow(name, current, description, id);
    // An empty list is allowed: the caller can add the options to the returned row afterwards. The
    // current text is not checked against them.
    for (const char* option : options)
        row->AddOption(option);
    row->AllowEdit(false);
    return row;
}

CMFCPropertyGridProperty* CMFCPropertyGridPropertyEx::AddFolderRow(const std::string& name,
                                                                   const std::string& folder,
                                                                   const std::string& description, unsigned id)
{
    return AddSubItem(std::make_unique<CMFCPropertyGridFileProperty>(name, folder, id, description));
}

CMFCPropertyGridPropertyEx* CMFCPropertyGridPropertyEx::AddDeviceListRow(const std::string& name, int storedIndex,
                                                                         const std::string& description,
                                                                         unsigned id, const IDeviceSource& devices)
{
    CMFCPropertyGridPropertyEx* row = AddRow(name, std::string(kNoDevices), description, id);
    // The index counts nameless devices too, although they are not offered, because the stored
    // index is the source's own. With the names "A", "" and "B" the options are "A" and "B", and a
    // stored 2 shows "B". A stored index that matches no named device leaves the placeholder
    // standing, even when other devices are offered.
    for (int i = 0; i < devices.GetDeviceCount(); ++i) {
        const std::string device = devices.GetDeviceName(i);
        if (device.empty())
            continue;
        row->AddOption(device);
        if (i == storedIndex)
            row->SetValue(device);
    }
    row->AllowEdit(false);
    return row;
}

CMFCPropertyGridPropertyEx* CMFCPropertyGridPropertyEx::AddIconRow(const std::string& name,
                                                                   const std::string& iconName,
                                                                   const std::string& description, unsigned id)
{
    // The row shows and offers display names, while the caller passes the icon's internal name.
    CMFCPropertyGridPropertyEx* row = AddRow(name, IconDisplayName(iconName), description, id);
    for (const SOwnShipSymbol& icon : g_aOwnShipSymbols)
        row->AddOption(icon.displayName);
    row->AllowEdit(false);
    return row;
}

CMFCPropertyGridPropertyEx* CMFCPropertyGridPropertyEx::AddNumberRow(const std::string& name, int value,
                                                                     const std::string& description, unsigned id,
                                                                     int minimum, int maximum)
{
    CMFCPropertyGridPropertyEx* row = AddRow(name, value, description, id);
    row->SetValidChars("0123456789");
    // The limits go to the spin control only; a group that needs them kept must check the value
    // again when storing it.
    row->EnableSpinControl(true, minimum, maximum);
    return row;
}

std::string CMFCPropertyGridPropertyEx::GetTextValue() const
{
    if (const int* number = std::get_if<int>(&GetValue()))
        return std::to_string(*number);
    // A value that is neither a number nor a text makes std::get throw std::bad_variant_access.
    return std::get<std::string>(GetValue());
}

int CMFCPropertyGridPropertyEx::GetIntValue() const
{
    if (const int* number = std::get_if<int>(&GetValue()))
        return *number;
    return PropertyIntFromText(std::get<std::string>(GetValue()));
}

// Reads the altitude and writes it back through SetAltitudeValue, which is why this getter is not
// const. A typed "4500" returns 4500 and leaves "4500 MSL" in the row; "None" returns -1 and
// "Surface" 0, the values AltitudeText turns into the same words.
int CMFCPropertyGridPropertyEx::GetAltitudeValue()
{
    std::string text = GetTextValue();
    int altitudeFt = 0;
    if (text == "None") {
        altitudeFt = -1;
    } else if (text != "Surface") {
        // The argument is a set of characters, not a suffix: every trailing blank, M, S or L goes,
        // so "3000 MSL" becomes "3000". If nothing else is in the text, npos + 1 wraps to 0 and
        // the whole text is erased.
        text.erase(text.find_last_not_of(" MSL") + 1);
        altitudeFt = PropertyIntFromText(text);
    }
    SetAltitudeValue(altitudeFt);
    return altitudeFt;
}

bool CMFCPropertyGridPropertyEx::HoldsAltitude() const
{
    std::string text = GetTextValue();
    if (text == "None" || text == "Surface")
        return true;
    text.erase(text.find_last_not_of(" MSL") + 1);
    text.erase(0, text.find_first_not_of(' '));
    // Fewer than ten digits keeps strtol within a 32-bit long, since 999999999 still fits. A sign,
    // a decimal point or a thousands comma fails the digit test, so "-500" and "3,000" are
    // refused.
    const bool digits = !text.empty() && text.size() < 10 &&
                        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits && std::strtol(text.c_str(), nullptr, 10) <= kHighestAltitudeFt;
}

void CMFCPropertyGridPropertyEx::SetDeviceValue(int index, const IDeviceSource& devices)
{
    // A stored device that has gone shows as none.
    const std::string device = index < 0 ? std::string() : devices.GetDeviceName(index);
    // An empty name covers a negative index, one outside the list and a device without a usable
    // name.
    SetValue(device.empty() ? std::string(kNoDevices) : device);
}

int CMFCPropertyGridPropertyEx::GetDeviceIndex(const IDeviceSource& devices) const
{
    const std::string shown = GetTextValue();
    int found = -1;
    // The row holds just the name, so the index has to be searched for again. The loop does not
    // stop at a match, which makes the last of several equal names win.
    for (int i = 0; i < devices.GetDeviceCount(); ++i)
        if (devices.GetDeviceName(i) == shown)
            found = i;
    return found;
}

CMFCPropertyGridProperty* CMFCPropertyGridPropertyEx::FindSubItemByData(unsigned id) const
{
    for (int i = 0; i < GetSubItemsCount(); ++i)
        if (GetSubItem(i)->GetData() == id)
            return GetSubItem(i);
    return nullptr;
}

std::string CMFCPropertyGridPropertyEx::AltitudeText(int altitudeFt)
{
    if (altitudeFt < 0)
        return "None";
    if (altitudeFt == 0)
        return "Surface";
    char text[24];
    // A precision of 0 prints no digits for the value 0, so the "Surface" return above has to come
    // first. The longest int takes ten digits, which with " MSL" and the terminator fits the
    // buffer easily.
    std::snprintf(text, sizeof text, "%.0d MSL", altitudeFt);
    return text;
}

std::string CMFCPropertyGridPropertyEx::IconDisplayName(const std::string& iconName)
{
    // The comparison is exact, including upper and lower case.
    for (const SOwnShipSymbol& icon : g_aOwnShipSymbols)
        if (iconName == icon.iconName)
            return icon.displayName;
    return "None";
}
