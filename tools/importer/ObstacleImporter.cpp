/*
 * Turns fixed-width text records into rows of one obstacle table. The files of the folder are read
 * in name order, and each line that looks like a record is cut into fields by column position,
 * then parsed. A record needs a position, a height and an elevation; without them it is logged
 * with its file and line and left out. Only a folder that cannot be read or holds no matching file
 * fails the import.
 */
#include "ObstacleImporter.h"

#include "SourceTable.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;

namespace {

const char* const kObstacleFolder = "faa-dof-2024-02-18";

// Columns of a record line (0-based start, width).
struct SColumn {
    size_t start, width;
};
constexpr SColumn kLatitude{35, 12}, kLongitude{48, 13}, kType{62, 18}, kHeight{83, 5}, kElevation{89, 5};

// Cuts a column out of the line and trims its blanks. A line that ends before the column gives an
// empty text, which then fails to parse as an angle.
std::string Field(const std::string& line, SColumn column)
{
    if (line.size() < column.start)
        return {};
    std::string text = line.substr(column.start, column.width);
    // For an all-blank field the search gives npos, and npos + 1 wraps to 0, so the whole text is
    // erased; the min below then keeps substr within the empty text.
    text.erase(text.find_last_not_of(' ') + 1);
    return text.substr(std::min(text.size(), text.find_first_not_of(' ')));
}

// "DD MM SS.SSH" or "DDD MM SS.SSH" to degrees, north and east positive.
std::optional<double> Angle(const std::string& text)
{
    // The shortest full form, "DD MM SS.SSH", has 12 characters.
    if (text.size() < 10)
        return std::nullopt;
    const char hemisphere = text.back();
    // The last character must be a hemisphere letter, so the second blank lies before it and the
    // length of the seconds below cannot drop under zero.
    const size_t first = text.find(' '), second = text.find(' ', first + 1);
    if (first == std::string::npos || second == std::string::npos ||
        (hemisphere != 'N' && hemisphere != 'S' && hemisphere != 'E' && hemisphere != 'W'))
        return std::nullopt;
    const auto degrees = ParseSourceNumber(text.substr(0, first));
    const auto minutes = ParseSourceNumber(text.substr(first + 1, second - first - 1));
    const auto seconds = ParseSourceNumber(text.substr(second + 1, text.size() - second - 2));
    if (!degrees || !minutes || !seconds)
        return std::nullopt;
    // "32 30 36.00N" gives 32 + 30/60 + 36/3600 = 32.51; with "S" it would be -32.51.
    const double value = *degrees + *minutes / 60 + *seconds / 3600;
    return hemisphere == 'S' || hemisphere == 'W' ? -value : value;
}

bool IsRecordLine(const std::string& line)
{
    // Tells records from headings by a digit first and a dash third. The length test comes first
    // so that both characters exist.
    return line.size() > 9 && std::isdigit(static_cast<unsigned char>(line[0])) && line[2] == '-';
}

} // namespace

bool ImportObstacles(SImportContext& context, std::string& error)
{
    const fs::path folder = fs::path(context.root) / kObstacleFolder;
    std::vector<fs::path> files;
    std::error_code problem;
    // If the folder cannot be opened the loop runs zero times and problem holds the reason.
    for (const auto& entry : fs::directory_iterator(folder, problem))
        if (entry.path().extension() == ".Dat")
            files.push_back(entry.path());
    if (problem || files.empty()) {
        error = "no obstacle files in " + folder.string();
        return false;
    }
    std::sort(files.begin(), files.end());
    SCsvTable& obstacles = context.Table("obstacles.csv", {"name", "lat", "lon", "elevation", "height"});
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string name = std::string(kObstacleFolder) + "/" + file.filename().string();
        std::string line;
        // Counts every line, headings too, so the logged number matches the file.
        for (int number = 1; std::getline(in, line); ++number) {
            // The files are read in binary mode, so a carriage return before the line end has to
            // be removed here.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!IsRecordLine(line))
                continue;
            const auto latitude = Angle(Field(line, kLatitude)), longitude = Angle(Field(line, kLongitude));
            const auto height = ParseSourceNumber(Field(line, kHeight));
            const auto elevation = ParseSourceNumber(Field(line, kElevation));
            if (!latitude || !longitude) {
                context.log.Skip(name, number, "no position");
                continue;
            }
            if (!height || !elevation) {
                context.log.Skip(name, number, "bad height or elevation");
                continue;
            }
            // The table has elevation before height, the reverse of the record; both are rounded
            // to whole numbers.
            obstacles.rows.push_back({Field(line, kType), Degrees(*latitude), Degrees(*longitude),
                                      std::to_string(std::lround(*elevation)), std::to_string(std::lround(*height))});
        }
    }
    return true;
}
