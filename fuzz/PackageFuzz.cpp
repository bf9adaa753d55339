// Downloaded and installed containers: a data package unpacked into a scratch
// folder, a packed memory file, and a data file's fixed header. The first
// byte picks the reader.

#include "FileCombiner.h"
#include "FileException.h"
#include "FuzzFolder.h"
#include "MemoryFile.h"
#include "SecureFile.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& folder = FuzzFolder();
    if (size == 0)
        return 0;
    WriteFuzzFile("input.dat", data + 1, size - 1);
    const std::string input = folder + "/input.dat";
    try {
        switch (data[0] % 3) {
        case 0: {
            const std::string target = folder + "/unpacked";
            CFileCombiner combiner;
            combiner.ExtractPackageFile(input, target + "/");
            std::filesystem::remove_all(target);
            break;
        }
        case 1: {
            CMemoryFile file(0);
            if (file.Load(input)) {
                std::string text;
                std::int32_t value = 0;
                file.ReadString(text);
                file.ReadInt(value);
            }
            break;
        }
        default: {
            CSecureFile file;
            file.OpenDataFile(input, 1, CFile::modeRead);
            file.SeekData(0);
            break;
        }
        }
    } catch (const CFileException&) {
        // Unopenable or refused files are reported to the caller this way.
    }
    return 0;
}
