#include "XMPrefs.h"

#include "IniFile.h"
#include "Path.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <cstdlib>
#include <utility>
#include <vector>

const char* const kXmLinkRestartMessage =
    "You will need to stop and restart your XMLink software for the change to take effect.";

namespace {

const char* const kStartupSection = "Startup";

// The leading decimal number of the value, as the system's INI reader gives
// it; 0 when the file, the value or a number is missing.
int ReadIniInt(const std::string& iniPath, const char* key)
{
    std::string text;
    if (!CIniFile::Load(NativePath(iniPath)).Get(kStartupSection, key, text))
        return 0;
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

// Sets the values in the receiver's file, written only when its text changes.
// The file is made when missing but never its folder: without the receiver
// program installed there is nowhere to write.
CXMPrefs::EIniWrite WriteIniValues(const std::string& iniPath,
                                   const std::vector<std::pair<const char*, std::string>>& values)
{
    // A value is one line of the file: a line break would forge other keys.
    for (const auto& value : values) {
        if (value.second.find_first_of("\r\n") != std::string::npos)
            return CXMPrefs::EIniWrite::kFailed;
    }
    const std::string path = NativePath(iniPath);
    CIniFile ini = CIniFile::Load(path);
    const std::string before = ini.ToText();
    for (const auto& [key, value] : values)
        ini.Set(kStartupSection, key, value);
    if (ini.ToText() == before)
        return CXMPrefs::EIniWrite::kUnchanged;
    return ini.Save(path) ? CXMPrefs::EIniWrite::kWritten : CXMPrefs::EIniWrite::kFailed;
}

} // namespace

CXMPrefs::CXMPrefs(const SXmLinkLocation& location)
    : m_location(location),
      m_dataPath(location.defaultDataPath),
      m_saveX01(ReadIniInt(location.iniPath, "SaveX01")),
      m_saveX02(ReadIniInt(location.iniPath, "SaveX02"))
{
}

void CXMPrefs::ReadXml(CXercesXMLParser* parser, CMarkupNode* element)
{
    CMarkupNode* settings = parser && element ? parser->FindChildNode("XMSettings", element) : nullptr;
    if (settings) {
        m_log = parser->GetChildInt("XMLog", settings, m_log);
        m_dataPath = parser->GetChildString("XMDataPath", settings, m_dataPath);
        if (m_location.portable || m_dataPath.empty())
            m_dataPath = m_location.defaultDataPath;
        // Files that lack the value mean the switch's default, whatever was set.
        m_emptyDataPath = parser->GetChildInt("XMEmptyDataPath", settings, 1);
    }
    // The receiver follows the stored folder, also when the file names none.
    WriteIniValues(m_location.iniPath, {{"DataPath", m_dataPath}});
}

void CXMPrefs::WriteXml(CXMLOutFile* writer, CMarkupNode* element) const
{
    if (!writer || !element)
        return;
    CMarkupNode* settings = writer->AddChildElem("XMSettings", element);
    if (!settings)
        return;
    writer->AddChildInt(settings, "XMLog", m_log);
    writer->AddChildString(settings, "XMDataPath", m_dataPath);
    writer->AddChildInt(settings, "XMEmptyDataPath", m_emptyDataPath);
}

void CXMPrefs::CopyFrom(const CXMPrefs& other)
{
    m_dataPath = other.m_dataPath;
    m_emptyDataPath = other.m_emptyDataPath;
    m_log = other.m_log;
    m_saveX01 = other.m_saveX01;
    m_saveX02 = other.m_saveX02;
}

CXMPrefs::EIniWrite CXMPrefs::WriteXmLinkIni(const CXMPrefs& newSettings) const
{
    std::vector<std::pair<const char*, std::string>> changed;
    if (newSettings.m_saveX01 != m_saveX01)
        changed.emplace_back("SaveX01", std::to_string(newSettings.m_saveX01));
    if (newSettings.m_saveX02 != m_saveX02)
        changed.emplace_back("SaveX02", std::to_string(newSettings.m_saveX02));
    if (newSettings.m_dataPath != m_dataPath)
        changed.emplace_back("DataPath", newSettings.m_dataPath);
    return changed.empty() ? EIniWrite::kUnchanged : WriteIniValues(m_location.iniPath, changed);
}
