#include "OutsideName.h"

bool StaysInsideFolder(const std::string& relative)
{
    if (relative.find('\0') != std::string::npos || relative.find(':') != std::string::npos)
        return false;   // a drive ("C:") is dropped on the way to a Linux path, leaving it absolute
    if (!relative.empty() && (relative.front() == '\\' || relative.front() == '/'))
        return false;
    for (size_t start = 0;;) {
        const size_t end = relative.find_first_of("\\/", start);
        if (relative.compare(start, end == std::string::npos ? std::string::npos : end - start, "..") == 0)
            return false;
        if (end == std::string::npos)
            return true;
        start = end + 1;
    }
}
