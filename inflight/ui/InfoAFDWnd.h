#pragma once
// The scanned pages of the airport/facility directory books: the page on
// which an airport's entry starts, with Go Back and Go Forward buttons to turn
// pages. The cockpit's waypoint information and the main window's directory
// tab show it. Whatever cannot be shown (no book lists the airport, a page
// that cannot be read) shows "No AFD Data Available".

#include <QWidget>

#include <memory>
#include <string>

class CGDImage;
class CGDImageWnd;
class CToolBarWnd;
class CWaypoint;

class CInfoAFDWnd : public QWidget {
public:
    static constexpr int kGoBack = 34;
    static constexpr int kGoForward = 35;
    static constexpr int kToolBarHeight = 27;

    // The airport may be null; it is not kept.
    explicit CInfoAFDWnd(QWidget* parent, const CWaypoint* airport = nullptr);
    ~CInfoAFDWnd() override;

    // Turns to the page where the airport's entry starts, in the first book
    // that lists it. Without the book list nothing changes; a null airport
    // shows the current page again.
    void SetAirport(const CWaypoint* airport);
    // Turns to the page where the book's entry starts.
    void ShowBookEntry(int book, int entry);
    // A click on the toolbar: turns a page for Go Back and Go Forward, then
    // shows the page again whatever the button.
    void OnToolBarButton(int commandId);

    int GetBook() const { return m_book; }
    int GetPage() const { return m_page; }
    const CGDImage* GetPageImage() const { return m_pPageImage.get(); }
    CGDImageWnd* GetImageWnd() const { return m_pImageWnd; }
    CToolBarWnd* GetToolBar() const { return m_pToolBar; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The book index when it names a book of the list; -1 otherwise.
    int ChosenBook() const;
    void ShowPage();

    CToolBarWnd* m_pToolBar;
    CGDImageWnd* m_pImageWnd;
    std::unique_ptr<CGDImage> m_pPageImage;
    int m_book = -1;
    int m_page = -1;
};
