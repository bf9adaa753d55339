#pragma once
// A row of the program's settings groups: the factories that build each kind
// of row (On/Off, altitude, list, folder, device, icon, number) under a
// group, and the accessors that read a value back in the form the
// preferences store keeps it.

#include "MFCPropertyGridProperty.h"

#include <initializer_list>
#include <string>

class IDeviceSource;

class CMFCPropertyGridPropertyEx : public CMFCPropertyGridProperty {
public:
    using CMFCPropertyGridProperty::CMFCPropertyGridProperty;

    // The altitudes a row offers after "None" and "Surface".
    enum AltitudeList { kAltitudesEnroute = 1, kAltitudesEvery3000 = 2, kAltitudesEvery5000 = 4 };

    CMFCPropertyGridProperty* AddValueRow(const std::string& name, const PropertyValue& value,
                                          const std::string& description, unsigned id, bool allowEdit,
                                          const std::string& validChars);
    CMFCPropertyGridPropertyEx* AddOnOffRow(const std::string& name, int flag, const std::string& description,
                                            unsigned id);
    // Editable (free text) only for the en-route list.
    CMFCPropertyGridPropertyEx* AddAltitudeRow(const std::string& name, int altitudeFt,
                                               const std::string& description, unsigned id, AltitudeList list);
    CMFCPropertyGridPropertyEx* AddListRow(const std::string& name, const std::string& current,
                                           const std::string& description, unsigned id,
                                           std::initializer_list<const char*> options);
    CMFCPropertyGridProperty* AddFolderRow(const std::string& name, const std::string& folder,
                                           const std::string& description, unsigned id);
    CMFCPropertyGridPropertyEx* AddDeviceListRow(const std::string& name, int storedIndex,
                                                 const std::string& description, unsigned id,
                                                 const IDeviceSource& devices);
    CMFCPropertyGridPropertyEx* AddIconRow(const std::string& name, const std::string& iconName,
                                           const std::string& description, unsigned id);
    CMFCPropertyGridPropertyEx* AddNumberRow(const std::string& name, int value, const std::string& description,
                                             unsigned id, int minimum, int maximum);

    void SetTextValue(const std::string& text) { SetValue(text); }
    std::string GetTextValue() const;
    void SetIntValue(int value) { SetValue(value); }
    int GetIntValue() const;
    void SetOnOffValue(int flag) { SetValue(std::string(flag ? "On" : "Off")); }
    int GetOnOffValue() const { return GetTextValue() == "On" ? 1 : 0; }
    void SetAltitudeValue(int altitudeFt) { SetValue(AltitudeText(altitudeFt)); }
    // The typed or chosen altitude; the row then shows it in its own form.
    int GetAltitudeValue();
    // Whether the row's text names an altitude: "None", "Surface", or whole
    // feet up to kHighestAltitudeFt, with or without " MSL" after them.
    // Anything else would read as the surface.
    bool HoldsAltitude() const;
    static constexpr int kHighestAltitudeFt = 99999;
    void SetIconValue(const std::string& iconName) { SetValue(IconDisplayName(iconName)); }
    void SetDeviceValue(int index, const IDeviceSource& devices);
    // The last device of the shown name; -1 when none has it.
    int GetDeviceIndex(const IDeviceSource& devices) const;
    // The first direct child of the id, else null.
    CMFCPropertyGridProperty* FindSubItemByData(unsigned id) const;

    // "None" below 0, "Surface" at 0, else "3000 MSL".
    static std::string AltitudeText(int altitudeFt);
    // The display name of the moving-map icon; "None" for an unknown one.
    static std::string IconDisplayName(const std::string& iconName);

private:
    CMFCPropertyGridPropertyEx* AddRow(const std::string& name, const PropertyValue& value,
                                       const std::string& description, unsigned id);
};
