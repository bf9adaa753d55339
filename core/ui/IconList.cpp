#include "IconList.h"

#include "File.h"
#include "FileNumbers.h"
#include "GDImage.h"
#include "Icon.h"
#include "Token.h"

#include <cstdint>
#include <memory>

namespace {

std::string ToLowerAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A name from the file as the one-line log can show it: short, printable.
std::string LogText(const std::string& name)
{
    std::string text = name.substr(0, 40);
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return text;
}

void Log(const std::string& text)
{
    try {
        WriteDebugLog(text);
    } catch (const CFileException&) {
        // no text log in this run
    }
}

} // namespace

CIconList::CIconList(const std::string& path) : m_path(path)
{
    const std::string problem = Read(path);
    if (!problem.empty())
        Log("Icon package " + path + ": " + problem + "; " + std::to_string(GetSize()) + " icons read");
}

std::string CIconList::Read(const std::string& path)
{
    std::string cutOff;
    int undecoded = 0;
    std::string firstUndecoded;
    try {
        CFile file;
        if (!file.Open(path, CFile::modeRead))
            return "cannot be opened";
        std::int32_t count = 0;
        if (!ReadFileInt32(file, count))
            return "has no icon count";
        if (count < 0)
            return "icon count " + std::to_string(count) + " is negative";
        // Every record takes bytes of its own, so a count larger than the file
        // holds ends at the cut-off below.
        for (std::int32_t i = 0; i < count; ++i) {
            auto icon = std::make_unique<CIcon>();
            if (!icon->ReadFromFile(file)) {
                cutOff = "ends inside icon " + std::to_string(i + 1) + " of " + std::to_string(count);
                break;
            }
            if (!icon->GetImage()) {
                if (undecoded++ == 0)
                    firstUndecoded = LogText(icon->GetName());
                continue;
            }
            Add(icon.release());
        }
    } catch (const CFileException&) {
        cutOff = "cannot be read";
    }
    std::string problems = cutOff;
    if (undecoded > 0)
        problems += (problems.empty() ? "" : "; ") + std::to_string(undecoded) +
                    " pictures cannot be decoded, the first of them \"" + firstUndecoded + "\"";
    return problems;
}

CGDImage* CIconList::FindImage(const std::string& name) const
{
    const std::string wanted = ToLowerAscii(name);
    // A later icon of the same name wins, so look from the end.
    for (int i = GetSize() - 1; i >= 0; --i)
        if (GetIcon(i)->GetName() == wanted)
            return GetIcon(i)->GetImage();
    if (!wanted.empty())
        LogMissingOnce(wanted);
    return nullptr;
}

void CIconList::LogMissingOnce(const std::string& name) const
{
    // Maps ask for their pictures at every redraw: one line a name is enough.
    {
        const std::lock_guard<std::mutex> hold(m_missingLock);
        if (!m_missing.insert(name).second)
            return;
    }
    Log("Icon package " + m_path + " has no picture \"" + LogText(name) + "\"");
}

CIcon* CIconList::GetIcon(int index) const
{
    return static_cast<CIcon*>(GetAt(index));
}
