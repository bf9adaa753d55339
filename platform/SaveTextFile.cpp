#include "SaveTextFile.h"

#include "AtomicFile.h"
#include "FileException.h"

bool SaveTextFile(const std::string& path, const std::string& text, std::string* reason)
{
    try {
        CAtomicFile::WriteWhole(path, text.data(), text.size());
        return true;
    } catch (const CFileException& error) {
        if (reason)
            *reason = error.GetReason();
        return false;
    }
}
