#include "Token.h"

#include "File.h"
#include "NumericScope.h"

#include <cctype>
#include <cstdlib>
#include <mutex>

void CToken::StripNonAlphanumeric()
{
    std::string kept;
    for (char c : m_text)
        if (std::isalnum(static_cast<unsigned char>(c)))
            kept += c;
    m_text = kept;
}

CTokenList::CTokenList(const std::string& text, char separator)
{
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        Add(new CToken(text.substr(start, end - start)));
        start = end + 1;
    }
}

CTokenList::~CTokenList()
{
    DeleteAll();
}

const std::string& CTokenList::GetToken(int index) const
{
    return TokenAt(index)->m_text;
}

long CTokenList::GetTokenLong(int index) const
{
    return std::atol(GetToken(index).c_str());
}

double CTokenList::GetTokenDouble(int index) const
{
    return ReadCReal(GetToken(index));
}

int CTokenList::StripNonAlphanumeric()
{
    for (int i = 0; i < GetSize(); ++i)
        TokenAt(i)->StripNonAlphanumeric();
    return GetSize();
}

namespace {
std::mutex debugLogMutex;
std::string debugLogPath;
} // namespace

void SetDebugLogPath(const std::string& path)
{
    std::lock_guard lock(debugLogMutex);
    debugLogPath = path;
}

void WriteDebugLog(const std::string& text)
{
    std::lock_guard lock(debugLogMutex);
    CFile file(debugLogPath, CFile::modeWrite | CFile::modeCreate | CFile::modeNoTruncate);
    file.SeekToEnd();
    const std::string line = text + '\n';
    file.Write(line.data(), static_cast<unsigned>(line.size()));
    file.Close();
}
