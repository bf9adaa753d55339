// qzdata: writes data sets (the data catalogue, navigation files in their
// containers and the HTML blocks) from a readable description, for test
// fixtures and the sample data set; or a made-up nation-sized navigation set
// for measurements, at a percentage of its full size (100 by default); or a
// real one imported from the raw FAA and OurAirports sources.
//
//   qzdata dataset <description.xml> <output-root>
//   qzdata synthetic <output-root> [percent]
//   qzdata import <sources-root> <description.xml> <output-root>
//   qzdata directory <sources-root> <output-root>
//
// The description's form is in writers/DataSetWriter.h; tools/sample holds the
// one of the sample data set in data/. The synthetic set is described in
// writers/SyntheticNavSet.h, the import in importer/NavDataImporter.h, the
// airport directory's in importer/DirectoryImporter.h.

#include "DataSetWriter.h"
#include "DirectoryImporter.h"
#include "NavDataImporter.h"
#include "SyntheticNavSet.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

int Usage()
{
    std::fputs("usage: qzdata dataset <description.xml> <output-root>\n"
               "       qzdata synthetic <output-root> [percent]\n"
               "       qzdata import <sources-root> <description.xml> <output-root>\n"
               "       qzdata directory <sources-root> <output-root>\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    std::string error;
    bool written = false;
    if (command == "dataset" && argc == 4) {
        written = WriteDataSet(argv[2], argv[3], error);
    } else if (command == "synthetic" && (argc == 3 || argc == 4)) {
        char* end = nullptr;
        const double percent = argc == 4 ? std::strtod(argv[3], &end) : 100.0;
        if (argc == 4 && (*end != '\0' || !(percent > 0) || percent > 150))
            return Usage();
        written = WriteSyntheticNavDataSet(std::string(argv[2]) + "/", SSyntheticNavCounts::Nation(percent / 100), error);
    } else if (command == "import" && argc == 5) {
        const auto start = std::chrono::steady_clock::now();
        written = ImportNavData(argv[2], argv[3], argv[4], std::cout, error);
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        if (written)
            std::cout << "seconds: " << seconds.count() << '\n';
    } else if (command == "directory" && argc == 4) {
        written = ImportDirectory(argv[2], argv[3], std::cout, error);
    } else {
        return Usage();
    }
    if (!written) {
        std::fprintf(stderr, "qzdata: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
