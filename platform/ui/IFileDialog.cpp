#include "IFileDialog.h"

std::string WithDefaultExtension(const std::string& path, const std::string& ext)
{
    const std::string bare = !ext.empty() && ext.front() == '.' ? ext.substr(1) : ext;
    const std::size_t nameStart = path.find_last_of('/') + 1;   // 0 when there is no folder
    if (bare.empty() || path.size() == nameStart || path.find('.', nameStart) != std::string::npos)
        return path;
    return path + "." + bare;
}
