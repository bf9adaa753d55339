#include "Path.h"

#include <dirent.h>
#include <strings.h>
#include <cctype>
#include <sys/stat.h>

#include <vector>

namespace {

bool Exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// The entry of folder whose name equals name without regard to case, or name.
std::string MatchEntry(const std::string& folder, const std::string& name)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return name;
    std::string match = name;
    while (dirent* entry = ::readdir(dir)) {
        if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
            match = entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return match;
}

} // namespace

std::string ToNativeSeparators(const std::string& programPath)
{
    std::string path = programPath;
    if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])))
        path.erase(0, 2);
    for (char& c : path)
        if (c == '\\')
            c = '/';
    return path;
}

std::string NativePath(const std::string& programPath)
{
    std::string path = ToNativeSeparators(programPath);
    if (path.empty() || Exists(path))
        return path;

    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos)
            slash = path.size();
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }

    std::string resolved = path[0] == '/' ? "/" : "";
    bool onDisk = true;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part.empty())
            continue;
        std::string name = part;
        // A component on disk as written is taken as it stands: listing every
        // folder above a missing file (the root, a home folder of thousands of
        // entries) cost more than the rest of opening the data set.
        if (onDisk && part != "." && part != ".." && !Exists(resolved + part)) {
            name = MatchEntry(resolved.empty() ? "." : resolved, part);
            onDisk = Exists(resolved + name);
        }
        resolved += name;
        if (i + 1 < parts.size())
            resolved += '/';
    }
    return resolved;
}

std::string JoinPath(const std::string& folder, const std::string& relative)
{
    std::string tail = ToNativeSeparators(relative);
    while (!tail.empty() && tail.front() == '/')
        tail.erase(0, 1);
    if (folder.empty())
        return tail;
    std::string head = folder;
    while (head.size() > 1 && head.back() == '/')
        head.pop_back();
    return head == "/" ? head + tail : head + '/' + tail;
}
