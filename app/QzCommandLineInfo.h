#pragma once
// The program's command line. A parameter that names an existing file names
// the route file to open (the first such one counts); any other is compared
// in lower case:
//   "product=<number>" sets the product number (the edition, see Edition.h);
//     a parameter that does not split into exactly two parts at "=" changes
//     nothing;
//   "local" sets the local flag, which nothing reads;
//   any other parameter not starting with '-' names the route file to open
//   in place of the last route (the first such one counts; case kept);
//   the rest is ignored.

#include <string>
#include <vector>

class CQzCommandLineInfo {
public:
    // One parameter as the shell passed it.
    void ParseParam(const std::string& parameter);
    // Every parameter after the program's own name.
    void ParseCommandLine(const std::vector<std::string>& arguments);

    int m_nProduct = -1;
    int m_nLocal = 0;
    std::string m_strFileName;
};
