// qzpack: writes the program's package files and data-file containers, for
// test fixtures and the sample data set.
//
//   qzpack package <folder> <package> [--skip NAME]... [--rename FROM=TO]...
//   qzpack container <data-file> <output> [--ids FIRST,SECOND,THIRD] [--name TEXT]
//   qzpack unpack <package> <folder> [--container]
//
// A downloaded ".bin" data package is a package wrapped in a container:
//   qzpack package Charts charts.pkg && qzpack container charts.pkg charts.bin --ids 3,1,0

#include "FileCombiner.h"
#include "SecureFile.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

int Usage()
{
    std::fputs("usage: qzpack package <folder> <package> [--skip NAME]... [--rename FROM=TO]...\n"
               "       qzpack container <data-file> <output> [--ids FIRST,SECOND,THIRD] [--name TEXT]\n"
               "       qzpack unpack <package> <folder> [--container]\n",
               stderr);
    return 2;
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "qzpack: %s\n", message.c_str());
    return 1;
}

std::string AsFolder(const std::string& path)
{
    return path.empty() || path.back() == '/' ? path : path + '/';
}

int Package(const std::vector<std::string>& args)
{
    CFileCombiner combiner;
    for (size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--skip" && i + 1 < args.size()) {
            combiner.AddSkipName(args[++i]);
        } else if (args[i] == "--rename" && i + 1 < args.size() && args[i + 1].find('=') != std::string::npos) {
            const std::string& pair = args[++i];
            combiner.AddRename(pair.substr(0, pair.find('=')), pair.substr(pair.find('=') + 1));
        } else {
            return Usage();
        }
    }
    combiner.CombineFolder(AsFolder(args[0]), args[1]);
    return 0;
}

int Container(const std::vector<std::string>& args)
{
    CSecureFile output;
    for (size_t i = 2; i < args.size(); ++i) {
        int first, second, third;
        if (args[i] == "--ids" && i + 1 < args.size() &&
            std::sscanf(args[i + 1].c_str(), "%d,%d,%d", &first, &second, &third) == 3) {
            output.SetIds(first, second, third);
            ++i;
        } else if (args[i] == "--name" && i + 1 < args.size()) {
            output.SetName(args[++i]);
        } else {
            return Usage();
        }
    }
    CFile data(args[0], CFile::modeRead);
    CFileException error(CFileException::none, args[1]);
    if (!output.Open(args[1], CFile::modeCreate | CFile::modeWrite, &error))
        throw error;
    output.WriteHeader();
    std::vector<char> chunk(64 * 1024);
    while (unsigned n = data.Read(chunk.data(), static_cast<unsigned>(chunk.size())))
        output.Write(chunk.data(), n);
    output.Close();
    return 0;
}

int Unpack(const std::vector<std::string>& args)
{
    if (args.size() > 3 || (args.size() == 3 && args[2] != "--container"))
        return Usage();
    CSecureFile package;
    package.OpenDataFile(args[0], args.size() == 3 ? 1 : 0, CFile::modeRead);
    package.SeekData(0);
    CFileCombiner combiner;
    if (!combiner.ExtractPackage(package, AsFolder(args[1])))
        return Fail(args[0] + ": " + combiner.GetError());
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
        if (command == "package")
            return Package(args);
        if (command == "container")
            return Container(args);
        if (command == "unpack")
            return Unpack(args);
    } catch (const CFileException& e) {
        return Fail(e.what());
    }
    return Usage();
}
