/*
 * Keeps a single temporary folder in function-local statics and writes files below it. The first
 * call of FuzzFolder decides whether sample data is copied, and the argument of later calls has no
 * effect. WriteFuzzFile calls it without the argument, so a program that wants the data must ask
 * for it before writing a file. FolderSourcesBelow only composes paths and creates nothing.
 */
#include "FuzzFolder.h"

#include "QzPaths.h"
#include "Token.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

struct SFolder {
    std::filesystem::path path;
    ~SFolder()
    {
        // With an error code a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

} // namespace

const std::string& FuzzFolder(bool withSampleData)
{
    static const SFolder folder = [&] {
        std::string name = (std::filesystem::temp_directory_path() / "qzfuzz-XXXXXX").string();
        // mkdtemp replaces the X characters in the string itself, so name holds the real path
        // afterwards.
        if (!mkdtemp(name.data()))
            std::abort();
        if (withSampleData)
            std::filesystem::copy(std::string(qz::SourceDir()) + "/data", name, std::filesystem::copy_options::recursive);
        SetDebugLogPath("/dev/null");
        // Returned directly so that no temporary copy exists whose destructor would delete the
        // folder.
        return SFolder{name};
    }();
    static const std::string text = folder.path.string();
    return text;
}

SAppFolderSources FolderSourcesBelow(const std::string& root)
{
    SAppFolderSources sources;
    sources.workingDirectory = root;
    sources.programFilePath = root + "/QzEngine";
    sources.volumeRoot = root;
    sources.userDataFolder = root + "/data";
    sources.userDocumentsFolder = root + "/docs";
    return sources;
}

void WriteFuzzFile(const std::string& relativePath, const unsigned char* data, std::size_t size)
{
    const std::filesystem::path path = std::filesystem::path(FuzzFolder()) / relativePath;
    std::filesystem::create_directories(path.parent_path());
    // Truncation leaves no tail of a longer earlier input. The unnamed stream closes at the end of
    // the statement, so the file is complete before a reader opens it.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
}
