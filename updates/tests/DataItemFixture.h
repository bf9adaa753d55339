#pragma once
// The data-file item the disk tests work on: id 500, "data.bin", installed
// under "US\Wx", with a scratch folder for its files.

#include "ScratchFolder.h"
#include "SubscriptionItem.h"

class DataItemFixture : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        item.m_nID = 500;
        item.m_nFileType = 1;
        item.m_strFilename = "data.bin";
        item.m_strInstallPath = "US\\Wx";
    }

    CSubscriptionItem item;
};
