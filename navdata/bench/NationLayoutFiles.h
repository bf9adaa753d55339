#pragma once
// A synthetic nation-sized data set of the files with a layout of their own,
// written once per benchmark run into a temporary folder and removed at exit:
// about 65,000 airway segment ends (a jittered grid of low airways along its
// rows and columns, with high airways over every third point), 400,000
// obstacles, 1,200 special-use and 3,000 terminal airspace areas, spread over
// 25 to 49 degrees north and 124 to 67 degrees west. Fixed seeds keep every
// run's data the same.

#include "DataFileAccess.h"

#include <memory>
#include <string>

class CNationLayoutFiles {
public:
    // The one data set of the run, written on first use.
    static const CNationLayoutFiles& Get();
    ~CNationLayoutFiles();

    const std::string& GetDataRoot() const { return m_strRoot; }
    const CDataFileAccess* GetAccess() const { return m_pAccess.get(); }

private:
    CNationLayoutFiles();

    std::string m_strRoot;
    std::unique_ptr<CDataFileAccess> m_pAccess;
};
