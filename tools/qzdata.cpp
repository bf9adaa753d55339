// qzdata: writes the data catalogue, the HTML blocks and whole data sets with
// their navigation files, for test fixtures and the sample data set.
//
//   qzdata dataset <description.xml> <output-root>
//   qzdata html <html.dat> <file>...
//
// "dataset" writes everything a description names (see writers/DataSetWriter.h).
// "html" packs each file as one block named after its file name without the
// extension, in lower case as the lookups expect.

#include "DataSetWriter.h"
#include "HtmlBlockWriter.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

int Usage()
{
    std::fputs("usage: qzdata dataset <description.xml> <output-root>\n"
               "       qzdata html <html.dat> <file>...\n",
               stderr);
    return 2;
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "qzdata: %s\n", message.c_str());
    return 1;
}

int Html(const std::vector<std::string>& args)
{
    std::vector<SHtmlBlockSource> blocks;
    for (size_t i = 1; i < args.size(); ++i) {
        std::ifstream file(args[i], std::ios::binary);
        if (!file)
            return Fail("cannot read " + args[i]);
        std::ostringstream text;
        text << file.rdbuf();
        std::string name = std::filesystem::path(args[i]).stem().string();
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        blocks.push_back({name, text.str()});
    }
    WriteHtmlBlocks(blocks, args[0]);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return Usage();
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    try {
        if (command == "dataset" && args.size() == 2) {
            std::string error;
            return WriteDataSet(args[0], args[1], error) ? 0 : Fail(error);
        }
        if (command == "html")
            return Html(args);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    return Usage();
}
