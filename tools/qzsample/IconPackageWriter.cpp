/*
 * Packs named pictures into one binary file, in the order of the vector. The whole package is
 * built in memory before the file is opened, so a picture that cannot be encoded leaves a file
 * already at the path untouched.
 */
#include "IconPackageWriter.h"

#include "GDImage.h"
#include "LittleEndian.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace {

// The package kind of a picture stored as bzip2-packed 32-bit pixels.
constexpr std::int32_t kKindRawPixels = 1;

std::string LowerCase(std::string text)
{
    // The lambda takes unsigned char because tolower is undefined for negative values other than
    // EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

bool WriteIconPackage(const std::string& path, const std::vector<SNamedPicture>& icons, std::string& error)
{
    Bytes out;
    AppendInt32(out, static_cast<std::int32_t>(icons.size()));
    for (const SNamedPicture& icon : icons) {
        const ImageBytes data = icon.picture->EncodeRawPixels();
        if (data.empty()) {
            error = "cannot encode the picture " + icon.name;
            return false;
        }
        const std::string name = LowerCase(icon.name);
        AppendInt32(out, static_cast<std::int32_t>(name.size()));
        // The length written before leaves out the closing zero, but the zero follows the name:
        // "vor.png" gives 7, then 8 bytes.
        AppendBytes(out, name.c_str(), name.size() + 1);
        AppendInt32(out, kKindRawPixels);
        AppendInt32(out, static_cast<std::int32_t>(data.size()));
        AppendBytes(out, data.data(), data.size());
    }
    // A folder that cannot be created shows up below as a failed write.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file.flush()) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}
