/*
 * Builds the missing-data text from at most one line about the folder, the first of three tests
 * that applies, and one line for each bad file. No lines means an empty string, which callers take
 * as nothing to tell.
 */
#include "MissingDataMessage.h"

#include "Path.h"

#include <filesystem>

std::string MissingDataMessage(const std::string& dataRoot, bool navigationPoints,
                               const std::vector<std::string>& badFiles)
{
    std::string folder = NativePath(dataRoot);
    // Trailing slashes are cut for the message, but a lone "/" stays, since it names the root
    // folder.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    std::string problems;
    // With an error_code these calls report a failure through their result instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        problems = "The data folder " + folder + " does not exist.\n";
    else if (std::filesystem::directory_iterator(folder, error) == std::filesystem::directory_iterator())
        problems = "The data folder " + folder + " is empty.\n";
    else if (!navigationPoints)
        // The program's own folders may stand in a root that has no data set.
        problems = "The data folder " + folder + " holds no navigation data.\n";
    for (const std::string& file : badFiles)
        problems += "Damaged data file " + file + "\n";
    if (problems.empty())
        return problems;
    return "Some navigation data could not be loaded:\n\n" + problems +
           "\nThe program goes on with the data that did load; charts and searches may be incomplete.";
}
