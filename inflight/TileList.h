#pragma once
// The ten pages of in-flight mode: pages 0 to 6 are the pilot's (the page
// tabs and the page menu), 7 to 9 the chart selector, plate selector and
// route list the soft keys switch to. The list reads and writes the page
// layout file "Local\InFlight.xml", switches pages, lays them out and hands
// the cockpit's notifications on to the current page.

#include "CoreList.h"

#include <memory>
#include <string>

class CInflightStatus;
class CTileConfigRemList;
class CTileHost;
class CTilePage;

class CTileList : public CCoreList {
public:
    static constexpr int kPageCount = 10;
    static constexpr int kUserPages = 7;
    static constexpr int kChartSelectPage = 7;
    static constexpr int kPlateSelectPage = 8;
    static constexpr int kRouteListPage = 9;

    enum class LoadResult { Read, NoFile, Unreadable };

    CTileList();
    ~CTileList() override;

    // The layout file of a settings folder.
    static std::string FilePath(const std::string& settingsFolder);
    void SetFilePath(const std::string& path) { m_strPath = path; }
    const std::string& GetFilePath() const { return m_strPath; }

    // Reads the layout file; without a file that gives ten pages the list
    // holds the default pages. A file that exists but gives no ten pages is
    // kept: GetLoadError says why, and Save first sets it aside.
    LoadResult Load(CTileHost* host);
    const std::string& GetLoadError() const { return m_strLoadError; }
    // Writes the layout file; false when it could not be written or an
    // unreadable file could not be set aside ("<name>.bad") first.
    bool Save();

    void SetDefaultPages();
    void AddSystemPages();
    CTilePage* AddPage(int topType, int bottomType, int status, int system);
    void DeleteAllPages();
    CTilePage* GetPage(int index) const;

    void SetPageArea(int width, int height, int top);
    void SelectPage(int index);
    void ShowCurrentPage();
    void ShowChartSelectPage();
    void ShowPlateSelectPage();
    int GetCurrentPage() const { return m_current; }
    CInflightStatus* GetStatus() const { return m_pStatus.get(); }

    void OnAppNotify(int code, void* data);
    void NotifyAllPages(int code, void* data);

private:
    // The selector page at index: asked for again when current (againCode),
    // else switched to.
    void ShowSelectorPage(int index, int againCode);
    // 671 to the current page before the switch to next, 670 to the page
    // shown after it; the status says when the page stays the same.
    void LeavePage(int next);
    void EnterPage();
    void Remember();
    CTilePage* Current() const { return GetPage(m_current); }

    int m_current = 0;
    int m_width = 0;
    int m_height = 0;
    int m_top = 0;
    CTileHost* m_pHost = nullptr;
    CTileConfigRemList* m_pRemembered = nullptr;
    std::unique_ptr<CInflightStatus> m_pStatus;
    std::string m_strPath;
    std::string m_strLoadError;
};
