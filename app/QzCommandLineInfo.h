#pragma once
// The program's command line. Each parameter is compared in lower case:
//   "product=<number>" sets the product number (the edition, see Edition.h);
//     a parameter that does not split into exactly two parts at "=" changes
//     nothing;
//   "local" sets the local flag, which nothing reads;
//   anything else, a file name included, is ignored: the program always
//   opens the last route.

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
};
