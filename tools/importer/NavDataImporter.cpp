/*
 * Runs the whole import and publishes its result in one step. The source tables are first gathered
 * in a shared context, in memory, so a bad source ends the run before any folder is touched. The
 * tables are then written into a staging copy of the description's folder, the data set is built
 * from there into a second temporary folder, and that folder is moved to the output. Both
 * temporary folders are removed whether or not the build and the move succeed, and the counts are
 * logged only after success.
 */
#include "NavDataImporter.h"

#include "AirportImporter.h"
#include "ImportContext.h"
#include "DataSetWriter.h"
#include "NavaidImporter.h"
#include "ObstacleImporter.h"
#include "RouteImporter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Fills the context's tables; the first importer to fail stops the chain and leaves its reason in
// error.
bool ImportTables(SImportContext& context, std::string& error)
{
    if (!context.magneticModel.Load(context.root + "/wmm2025/WMM2025.COF", error))
        return false;
    // The order matters: fixes look up the positions read first, navaids use the magnetic model
    // loaded above, and procedures look up the airports.
    const bool imported = ImportPositions(context, error) && ImportNavaids(context, error) &&
                          ImportFixes(context, error) && ImportAirports(context, error) &&
                          ImportAirways(context, error) && ImportProcedures(context, error) &&
                          ImportObstacles(context, error);
    // The sources hold no special-use airspace shapes.
    context.Table("suas.csv", {"name", "type", "lower", "upper", "remark", "boundary"});
    return imported;
}

// Writes one file per table, named by the table's key, over a file of that name in the folder.
bool WriteTables(const SImportContext& context, const fs::path& folder, std::string& error)
{
    for (const auto& [name, table] : context.tables) {
        // Binary mode keeps the line ends the same on every platform.
        std::ofstream out(folder / name, std::ios::binary);
        out << "# Written by qzdata import from " << context.root << "; not for navigation.\n" << CsvText(table);
        // A failed open shows here too, since the stream stays in its failed state through the
        // writes.
        if (!out.flush()) {
            error = "cannot write " + (folder / name).string();
            return false;
        }
    }
    return true;
}

// Moves the written set into place: the whole folder when there is none yet,
// else file by file over the old ones, leaving the rest of the folder (the
// pilot's routes, the README) alone. Should one move fail, the files already
// moved are put back, so the folder never holds half of each set.
bool MoveIntoPlace(const fs::path& written, const fs::path& output, std::string& error)
{
    std::error_code problem;
    if (!fs::exists(output)) {
        fs::rename(written, output, problem);
    } else {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(written))
            if (entry.is_regular_file())
                files.push_back(fs::relative(entry.path(), written));
        // A directory is listed in no set order; sorting makes the moves run the same way each
        // time.
        std::sort(files.begin(), files.end());
        struct SMoved {
            fs::path target, old;   // old is empty where no file was replaced
        };
        std::vector<SMoved> moved;
        for (const fs::path& file : files) {
            SMoved move{output / file, {}};
            fs::create_directories(move.target.parent_path(), problem);
            if (!problem && fs::exists(move.target)) {
                // The old file is set aside under a new name instead of being deleted, so it can
                // still be put back.
                move.old = move.target.string() + ".old";
                fs::rename(move.target, move.old, problem);
            }
            if (!problem)
                fs::rename(written / file, move.target, problem);
            if (problem) {
                // This file is not in the moved list yet, so its old version is restored here. The
                // separate error code keeps the first failure in problem for the message.
                std::error_code ignored;
                if (!move.old.empty())
                    fs::rename(move.old, move.target, ignored);
                break;
            }
            moved.push_back(move);
        }
        std::error_code ignored;
        // After success this deletes the ".old" files. After a failure it removes files that
        // replaced nothing and renames the old ones back, last move first.
        for (auto back = moved.rbegin(); back != moved.rend(); ++back) {
            if (!problem && !back->old.empty())
                fs::remove(back->old, ignored);
            else if (problem && back->old.empty())
                fs::remove(back->target, ignored);
            else if (problem)
                fs::rename(back->old, back->target, ignored);
        }
    }
    if (problem)
        error = "cannot move " + written.string() + " to " + output.string() + ": " + problem.message();
    return !problem;
}

std::uintmax_t FolderBytes(const fs::path& folder)
{
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            bytes += entry.file_size();
    return bytes;
}

} // namespace

bool ImportNavData(const std::string& sourceRoot, const std::string& descriptionPath, const std::string& outputRoot,
                   std::ostream& log, std::string& error)
{
    CImportLog importLog(log);
    SImportContext context(sourceRoot, importLog);
    if (!ImportTables(context, error))
        return false;

    // Made absolute and normal so that the suffixes below attach to the folder's own name: "data"
    // gives "data.import" and "data.partial".
    fs::path output = fs::absolute(outputRoot).lexically_normal();
    if (output.filename().empty())
        output = output.parent_path();   // "data/": the temporary folders go beside it, not in it
    const fs::path staging = output.string() + ".import", written = output.string() + ".partial";
    const fs::path description = fs::path(descriptionPath);
    std::error_code problem;
    // Leftovers of an interrupted run must go, as the copy below fails on files that already
    // exist. The copy then sets problem afresh.
    fs::remove_all(staging, problem);
    fs::remove_all(written, problem);
    fs::copy(description.parent_path(), staging, fs::copy_options::recursive, problem);
    if (problem) {
        error = "cannot copy " + description.parent_path().string() + " to " + staging.string();
        return false;
    }
    const bool whole = WriteTables(context, staging, error) &&
                       WriteDataSet((staging / description.filename()).string(), written.string(), error);
    // Measured before the move, after which the folder may no longer be there under this name.
    const std::uintmax_t bytes = whole ? FolderBytes(written) : 0;
    const bool moved = whole && MoveIntoPlace(written, output, error);
    fs::remove_all(staging, problem);
    fs::remove_all(written, problem);
    if (!moved)
        return false;

    for (const auto& [name, table] : context.tables)
        importLog.Note(name + ": " + std::to_string(table.rows.size()) + " records");
    importLog.Note("rows left out: " + std::to_string(importLog.SkippedCount()));
    importLog.Note("fields not read as numbers: " + std::to_string(importLog.BadNumberCount()));
    importLog.Note("written: " + std::to_string(bytes) + " bytes");
    return true;
}
