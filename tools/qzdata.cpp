// qzdata: writes data sets (the data catalogue, navigation files in their
// containers and the HTML blocks) from a readable description, for test
// fixtures and the sample data set.
//
//   qzdata dataset <description.xml> <output-root>
//
// The description's form is in writers/DataSetWriter.h; tools/sample holds the
// one of the sample data set in data/.

#include "DataSetWriter.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4 || std::string(argv[1]) != "dataset") {
        std::fputs("usage: qzdata dataset <description.xml> <output-root>\n", stderr);
        return 2;
    }
    std::string error;
    if (!WriteDataSet(argv[2], argv[3], error)) {
        std::fprintf(stderr, "qzdata: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
