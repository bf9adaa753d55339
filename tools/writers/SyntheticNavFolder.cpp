#include "SyntheticNavFolder.h"

#include "DataFileAccess.h"

#include <unistd.h>
#include <cstdio>
#include <cstdlib>

CSyntheticNavFolder::CSyntheticNavFolder(const std::string& name, const SSyntheticNavCounts& counts)
    : m_folder(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid())))
    , m_root(m_folder.string() + "/")
{
    std::string error;
    if (!WriteSyntheticNavDataSet(m_root, counts, error)) {
        std::fprintf(stderr, "cannot write the data set: %s\n", error.c_str());
        std::exit(1);
    }
    m_access = std::make_unique<CDataFileAccess>(m_root);
}

CSyntheticNavFolder::~CSyntheticNavFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}
