#pragma once
// The application and the tile windows as the page layout sees them: the
// application keeps every notification code, the host makes tile windows
// that record where they are, whether they show and what they are told.

#include "DetermineActiveWindow.h"
#include "IApplication.h"
#include "InflightStatus.h"
#include "TileWindow.h"

#include <utility>
#include <vector>

class CCodeRecordingApp : public IApplication {
public:
    CCodeRecordingApp() { AfxSetApp(this); }
    ~CCodeRecordingApp() override { AfxSetApp(nullptr); }
    int Notify(int code, void*) override
    {
        codes.push_back(code);
        return 0;
    }
    std::vector<int> codes;

protected:
    bool Post(UINT, WPARAM, LPARAM, PayloadDeleter) override { return false; }
};

class CRecordingTileWindow : public CTileWindow {
public:
    void SetTile(int newType, int, CBlockPrefsList*) override { type = newType; }
    void MoveTo(const SCockpitRect& to) override { rect = to; }
    void ShowTile(bool show) override { shown = show; }
    void OnAppNotify(int code, void* data) override
    {
        codes.push_back(code);
        if (code == 632)
            activeFrame = static_cast<int>(reinterpret_cast<intptr_t>(data));
        if (code == 659)
            static_cast<CDetermineActiveWindow*>(data)->Answer(this);
        if ((code == 670 || code == 671) && data)
            handovers.emplace_back(code, static_cast<CInflightStatus*>(data)->IsPageKept());
    }
    int type = -2;
    SCockpitRect rect;
    bool shown = false;
    int activeFrame = -1;
    std::vector<int> codes;
    // Each page switch notification with whether the page stays shown.
    std::vector<std::pair<int, bool>> handovers;
};

class CRecordingTileHost : public CTileHost {
public:
    CTileWindow* CreateTileWindow() override
    {
        auto* window = new CRecordingTileWindow;
        windows.push_back(window);
        return window;
    }
    // Windows are owned by their panels; this only points at them.
    std::vector<CRecordingTileWindow*> windows;
};
