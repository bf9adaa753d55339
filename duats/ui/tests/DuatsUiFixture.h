#pragma once
// The DUATS window tests: the request tests' folders, profile and trip, and
// an application whose message boxes are recorded.

#include "FakeMessageBox.h"
#include "RequestFixture.h"
#include "WinApp.h"

class DuatsUiTest : public RequestTest {
protected:
    void SetUp() override
    {
        RequestTest::SetUp();
        auto box = std::make_unique<CFakeMessageBox>();
        m_pBox = box.get();
        m_app.SetMessageBox(std::move(box));
    }

    CWinApp m_app;
    CFakeMessageBox* m_pBox = nullptr;
};
