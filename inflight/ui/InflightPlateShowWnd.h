#pragma once
// The plate view of the cockpit's plate page: the page image of the chosen
// plate, fitted to the width at first, with a zoom menu and its "Close" key
// over the right edge while the menu is shown.

#include <QWidget>

#include <memory>

class CButtonEx;
class CGDImage;
class CInflightPlateMenu;
class CInflightPlateView;
class CPlate;
class CWaypoint;

class CInflightPlateShowWnd : public QWidget {
public:
    static constexpr int kViewId = 1002;
    static constexpr int kCloseId = 5501;
    static constexpr const char* kUnreadablePage = "The page of this plate could not be read.";

    explicit CInflightPlateShowWnd(QWidget* parent);
    ~CInflightPlateShowWnd() override;

    void OnAppNotify(int code, void* data);
    // Reads the plate's page and shows it; an unreadable page leaves the
    // view empty and tells the pilot.
    void ShowPlate(const CPlate* plate);

    const CPlate* GetPlate() const { return m_pPlate; }
    const CWaypoint* GetAirport() const;
    const CGDImage* GetPageImage() const { return m_pPageImage.get(); }
    CInflightPlateView* GetView() const { return m_pView.get(); }
    CInflightPlateMenu* GetMenu() const { return m_pMenu; }
    bool IsMenuShown() const { return m_menuShown; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Layout();

    const CPlate* m_pPlate = nullptr;
    std::unique_ptr<CGDImage> m_pPageImage;
    std::unique_ptr<CInflightPlateView> m_pView;
    CInflightPlateMenu* m_pMenu;
    CButtonEx* m_pClose;
    bool m_menuShown = false;
};
