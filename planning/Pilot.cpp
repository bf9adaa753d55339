#include "Pilot.h"

#include "FileNumbers.h"

#include "FileString.h"

void CPilot::CopyFrom(const CPilot& other)
{
    for (int i = 0; i < kTextCount; ++i)
        m_texts[i] = other.m_texts[i];
}

std::string CPilot::GetSortKey() const
{
    return m_texts[kFirstName] + " " + m_texts[kMiddleInitial] + " " + m_texts[kLastName];
}

std::string CPilot::GetNameLine() const
{
    std::string line;
    for (const int part : {kFirstName, kMiddleInitial, kLastName}) {
        std::string text = m_texts[part];
        text.erase(0, text.find_first_not_of(' '));
        text.erase(text.find_last_not_of(' ') + 1);
        if (!text.empty())
            line += (line.empty() ? "" : " ") + text;
    }
    return line;
}

void CPilot::WriteRecord(CFile& file) const
{
    WriteFileInt32(file, 1);
    WriteFileInt32(file, m_nId);
    for (const std::string& text : m_texts)
        WriteFileString(file, text);
}

bool CPilot::ReadRecord(CFile& file)
{
    std::int32_t version = 0;
    if (!ReadFileInt32(file, version) || !ReadFileInt32(file, m_nId))
        return false;
    for (std::string& text : m_texts) {
        if (!ReadFileString(file, text))
            return false;
    }
    return true;
}
