#include "SaveTextFile.h"

#include "File.h"
#include "FileException.h"
#include "Path.h"

#include <cstdio>

bool SaveTextFile(const std::string& path, const std::string& text, const char* temporarySuffix)
{
    const std::string temporary = path + temporarySuffix;
    try {
        CFile file(temporary, CFile::modeCreate | CFile::modeWrite);
        file.Write(text.data(), static_cast<unsigned>(text.size()));
        file.Flush();
        file.Close();
        CFile::Rename(temporary, path);
        return true;
    } catch (const CFileException&) {
        std::remove(NativePath(temporary).c_str());
        return false;
    }
}
