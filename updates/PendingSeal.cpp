/*
 * Turns a set of files into a text list of names, lengths and MD5 digests, and later checks files
 * on disk against it. Write collects all lines in memory and saves them once, so a file that
 * cannot be measured or digested ends it before anything is saved. Read fills m_files, which the
 * const checks consult, so it has to run first; without it, or after it failed, no name matches.
 */
#include "PendingSeal.h"

#include "MD5Digest.h"
#include "SaveTextFile.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

std::string CPendingSeal::PathOf(const std::string& folder, const std::string& stem)
{
    return folder + "." + stem + ".seal";
}

bool CPendingSeal::Write(const std::string& folder, const std::string& stem, const std::vector<std::string>& files)
{
    std::string text;
    for (const std::string& file : files) {
        std::error_code error;
        const auto size = fs::file_size(file, error);
        const std::string md5 = MD5OfFile(file);
        if (error || md5.empty())
            return false;
        // Relative and with forward slashes, as SealedNameOf spells it: "/p/X/Sub/a.dat" sealed in
        // "/p/X/" becomes "Sub/a.dat".
        const std::string name = fs::path(file).lexically_relative(folder).generic_string();
        text += name + "\t" + std::to_string(size) + "\t" + md5 + "\n";
    }
    return SaveTextFile(PathOf(folder, stem), text);
}

bool CPendingSeal::Read(const std::string& folder, const std::string& stem)
{
    m_files.clear();
    std::ifstream in(PathOf(folder, stem), std::ios::binary);
    if (!in)
        return false;
    for (std::string line; std::getline(in, line);) {
        // The name may hold a tab; the two fields after it never do.
        const std::size_t md5At = line.rfind('\t');
        // In a line with name "a.dat" and size 120, md5At is 9 and the search back from 8 finds
        // the tab at 5. A tab at 0 is excluded first, since md5At - 1 would wrap round.
        const std::size_t sizeAt = md5At == std::string::npos || md5At == 0 ? std::string::npos : line.rfind('\t', md5At - 1);
        std::uint64_t size = 0;
        const char* sizeEnd = line.data() + md5At;
        if (sizeAt == std::string::npos || sizeAt == 0 ||
            std::from_chars(line.data() + sizeAt + 1, sizeEnd, size).ptr != sizeEnd) {
            m_files.clear();
            return false;
        }
        m_files[line.substr(0, sizeAt)] = {size, line.substr(md5At + 1)};
    }
    return true;
}

bool CPendingSeal::MatchesLength(const std::string& relativeName, const std::string& diskPath) const
{
    const auto found = m_files.find(relativeName);
    if (found == m_files.end())
        return false;
    std::error_code error;
    const auto size = fs::file_size(diskPath, error);
    return !error && size == found->second.sizeBytes;
}

bool CPendingSeal::Matches(const std::string& relativeName, const std::string& diskPath) const
{
    // The length goes first: it spares the digest of a file of the wrong size, and it proves the
    // name is in the map, so at() cannot throw.
    return MatchesLength(relativeName, diskPath) && MD5OfFile(diskPath) == m_files.at(relativeName).md5;
}

// An empty map gives an empty answer, so a failed Read must not be taken here for a complete set.
std::vector<std::string> CPendingSeal::MissingNames(const std::string& folder, const std::string& installedFolder) const
{
    std::vector<std::string> missing;
    for (const auto& [name, sealed] : m_files) {
        std::error_code error;
        // In folder, being there is enough; only the installed copy has to match its length and
        // digest.
        if (!fs::exists(folder + name, error) && !Matches(name, installedFolder + name))
            missing.push_back(name);
    }
    return missing;
}

std::string CPendingSeal::SealedNameOf(const SSnapshotFile& file, const std::string& itemFolder)
{
    // With itemFolder "Name\", the path "Name\Sub\" gives "Sub/". The minimum keeps substr from
    // throwing when the path is shorter than itemFolder.
    std::string name = file.relativePath.substr(std::min(itemFolder.size(), file.relativePath.size()));
    std::replace(name.begin(), name.end(), '\\', '/');
    return name + file.name;
}
