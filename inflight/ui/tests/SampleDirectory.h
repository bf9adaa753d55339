#pragma once
// The sample data set's airport directory as the run's, for one test: the
// directory's pages are web pages only while a data set is published.

#include "AppGlobals.h"
#include "HTMLBlockList.h"
#include "QzPaths.h"
#include "ZuriraZaruvStateList.h"

#include <string>

struct SampleDirectory {
    SampleDirectory()
    {
        const std::string data = std::string(qz::SourceDir()) + "/data/";
        g_pHTMLBlocks = new CHTMLBlockList;
        g_pHTMLBlocks->Load(data + "Services/ZuriraZaruv/");
        g_pZuriraZaruvData = new CZuriraZaruvStateList;
        g_pZuriraZaruvData->LoadAllStates(data + "US/US/FG/");
    }
    ~SampleDirectory()
    {
        DeleteZuriraZaruvData();
        g_pHTMLBlocks->DeleteAll();
        delete g_pHTMLBlocks;
        g_pHTMLBlocks = nullptr;
    }
    SampleDirectory(const SampleDirectory&) = delete;
    SampleDirectory& operator=(const SampleDirectory&) = delete;
};
