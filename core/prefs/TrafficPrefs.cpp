#include "TrafficPrefs.h"

#include <cstdint>

namespace {

constexpr const char* kPortKey = "ComSetting-PortNumber";
constexpr const char* kBaudKey = "ComSetting-BaudRate";
constexpr const char* kByteSizeKey = "ComSetting-ByteSize";
constexpr const char* kParityKey = "ComSetting-Parity";
constexpr const char* kStopBitsKey = "ComSetting-StopBits";

// The byte codes keep the low 8 bits of what the file holds.
void ReadByte(CXercesXMLParser& reader, CMarkupNode* element, const char* key, std::uint8_t& value)
{
    value = static_cast<std::uint8_t>(reader.GetChildInt(key, element, value));
}

} // namespace

CTrafficPrefs::CTrafficPrefs()
{
    SetDefaults();
}

// The values after the serial-port record, in file order.
std::span<const SPrefsField<CTrafficPrefs>> CTrafficPrefs::Fields()
{
    using C = CTrafficPrefs;
    static const SPrefsField<C> fields[] = {
        {"DataFile", &C::m_strDataFile, ""},
        {"ReadFromDataFile", &C::m_nReadFromDataFile, 0},
        {"OutputPlainText", &C::m_nOutputPlainText, 1},
        {"RangeSensitivity", &C::m_nRangeSensitivity, 0},
        {"AltitudeDiscretion", &C::m_nAltitudeDiscretion, 0},
        {"AircraftType", &C::m_nAircraftType, 0},
        {"AirframeShadowing", &C::m_nAirframeShadowing, 0},
        {"AudioMute", &C::m_nAudioMute, 0},
        {"InverseColors", &C::m_nInverseColors, 0},
        {"SimpleDisplay", &C::m_nSimpleDisplay, 0},
        {"MagneticDisplay", &C::m_nMagneticDisplay, 1},
    };
    return fields;
}

void CTrafficPrefs::SetDefaults()
{
    m_comSettings.portName = "COM1";
    m_comSettings.baudRate = 4800;
    m_comSettings.byteSize = 8;
    m_comSettings.parity = 0;
    m_comSettings.stopBits = 0;
    SetPrefsDefaults(*this, Fields());
}

void CTrafficPrefs::ReadXml(CXercesXMLParser* reader, CMarkupNode* element)
{
    if (!reader || !element)
        return;
    m_comSettings.portName = reader->GetChildString(kPortKey, element, m_comSettings.portName);
    m_comSettings.baudRate = reader->GetChildInt(kBaudKey, element, m_comSettings.baudRate);
    ReadByte(*reader, element, kByteSizeKey, m_comSettings.byteSize);
    ReadByte(*reader, element, kParityKey, m_comSettings.parity);
    ReadByte(*reader, element, kStopBitsKey, m_comSettings.stopBits);
    ReadPrefsFields(*this, Fields(), reader, element);
}

void CTrafficPrefs::WriteXml(CXMLOutFile* writer, CMarkupNode* element) const
{
    if (!writer || !element)
        return;
    writer->AddChildString(element, kPortKey, m_comSettings.portName);
    writer->AddChildInt(element, kBaudKey, m_comSettings.baudRate);
    writer->AddChildInt(element, kByteSizeKey, m_comSettings.byteSize);
    writer->AddChildInt(element, kParityKey, m_comSettings.parity);
    writer->AddChildInt(element, kStopBitsKey, m_comSettings.stopBits);
    WritePrefsFields(*this, Fields(), writer, element);
}
