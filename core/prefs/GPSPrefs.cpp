#include "GPSPrefs.h"

#include "RegistryProfile.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <cstdint>

namespace {

const char* const kMovingMapSection = "MovingMap";

std::uint8_t LowByte(int value)
{
    return static_cast<std::uint8_t>(value & 0xFF);
}

} // namespace

CGPSPrefs::CGPSPrefs(const CRegistryProfile* profile)
{
    SetDefaults();
    if (profile)
        ReadProfileSeed(*profile);
}

void CGPSPrefs::SetDefaults()
{
    m_dataSource = 0;
    m_simCustom = 0;
    m_simSpeedKt = 100;
    m_simTrackMultiplier = 1;
    m_comSettings = SComSettings{"COM1", 4800, 8, 0, 0};
}

void CGPSPrefs::ReadProfileSeed(const CRegistryProfile& profile)
{
    m_dataSource = profile.GetProfileInt(kMovingMapSection, "DataSource", m_dataSource);
    m_simCustom = profile.GetProfileInt(kMovingMapSection, "SimSetting-Custom", m_simCustom);
    m_simSpeedKt = profile.GetProfileInt(kMovingMapSection, "SimSetting-Speed", m_simSpeedKt);
    m_simTrackMultiplier = profile.GetProfileInt(kMovingMapSection, "SimSetting-TrackMultiplier", m_simTrackMultiplier);
    SComSettings& com = m_comSettings;
    com.portName = profile.GetProfileString(kMovingMapSection, "ComSetting-PortNumber", "COM1");
    com.baudRate = profile.GetProfileInt(kMovingMapSection, "ComSetting-BaudRate", com.baudRate);
    com.byteSize = LowByte(profile.GetProfileInt(kMovingMapSection, "ComSetting-ByteSize", com.byteSize));
    com.parity = LowByte(profile.GetProfileInt(kMovingMapSection, "ComSetting-Parity", com.parity));
    com.stopBits = LowByte(profile.GetProfileInt(kMovingMapSection, "ComSetting-StopBits", com.stopBits));
}

void CGPSPrefs::ReadXml(CXercesXMLParser* parser, CMarkupNode* element)
{
    if (!parser || !element)
        return;
    m_dataSource = parser->GetChildInt("DataSource", element, m_dataSource);
    m_simCustom = parser->GetChildInt("SimSetting-Custom", element, m_simCustom);
    m_simSpeedKt = parser->GetChildInt("SimSetting-Speed", element, m_simSpeedKt);
    m_simTrackMultiplier = parser->GetChildInt("SimSetting-TrackMultiplier", element, m_simTrackMultiplier);
    SComSettings& com = m_comSettings;
    com.baudRate = parser->GetChildInt("ComSetting-BaudRate", element, com.baudRate);
    com.byteSize = LowByte(parser->GetChildInt("ComSetting-ByteSize", element, com.byteSize));
    com.parity = LowByte(parser->GetChildInt("ComSetting-Parity", element, com.parity));
    com.stopBits = LowByte(parser->GetChildInt("ComSetting-StopBits", element, com.stopBits));
    com.portName = parser->GetChildString("ComSetting-PortNumber", element, com.portName);
}

void CGPSPrefs::WriteXml(CXMLOutFile* writer, CMarkupNode* element) const
{
    if (!writer || !element)
        return;
    writer->AddChildInt(element, "DataSource", m_dataSource);
    writer->AddChildInt(element, "SimSetting-Custom", m_simCustom);
    writer->AddChildInt(element, "SimSetting-Speed", m_simSpeedKt);
    writer->AddChildInt(element, "SimSetting-TrackMultiplier", m_simTrackMultiplier);
    writer->AddChildString(element, "ComSetting-PortNumber", m_comSettings.portName);
    writer->AddChildInt(element, "ComSetting-BaudRate", m_comSettings.baudRate);
    writer->AddChildInt(element, "ComSetting-ByteSize", m_comSettings.byteSize);
    writer->AddChildInt(element, "ComSetting-Parity", m_comSettings.parity);
    writer->AddChildInt(element, "ComSetting-StopBits", m_comSettings.stopBits);
}

void CGPSPrefs::CopyFrom(const CGPSPrefs& other)
{
    m_dataSource = other.m_dataSource;
    m_simCustom = other.m_simCustom;
    m_simSpeedKt = other.m_simSpeedKt;
    m_simTrackMultiplier = other.m_simTrackMultiplier;
    m_comSettings = other.m_comSettings;
}
