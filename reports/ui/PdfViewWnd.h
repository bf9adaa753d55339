#pragma once
// Shows one PDF file, page after page, fitted to the window's width. The
// file is read once and not held open, so the program may remove or replace
// it while it shows. Hidden (another tab chosen, the main window left for
// the cockpit), the view lets its drawn pages go and gives their memory
// back; shown again, it draws them anew where it was scrolled to. Each file shown, each showing after a
// hiding, and each resize once it has settled gets a fresh page view: the old one keeps, and
// may still be drawing on its own thread, pages of what was shown before or
// of a size the window passed through.

#include <QPoint>
#include <QWidget>

#include <string>

class QBuffer;
class QPdfDocument;
class QPdfView;
class QPrinter;
class QTimer;

class CPdfViewWnd : public QWidget {
public:
    explicit CPdfViewWnd(QWidget* parent = nullptr);
    ~CPdfViewWnd() override;

    // Shows the file; an empty path, or a file that cannot be read, shows
    // nothing.
    void ShowFile(const std::string& path);
    const std::string& GetShownPath() const { return m_strPath; }
    // Pages of the file shown; 0 for none.
    int GetPageCount() const;
    // The page view now shown; another one after ShowFile, after showing
    // again once hidden, and after a resize has settled.
    QPdfView* GetView() const { return m_pView; }
    // Prints the pages in the printer's range (all when it has none), each
    // turned as the page is and fitted to the paper. False when nothing is
    // shown or the printer cannot be written to.
    bool Print(QPrinter& printer) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The document in the view, scrolled to that point.
    void ShowDocument(QPoint scroll);
    // Where the view is scrolled to.
    QPoint GetScroll() const;
    // The pages drawn anew for the size the window has come to.
    void OnResizeSettled();
    // A page view drawing nothing yet, zoomed as the shown one, in its place.
    void ReplaceView();

    std::string m_strPath;
    QBuffer* m_pBytes;
    QPdfDocument* m_pDocument;
    QPdfView* m_pView;
    // Runs out once the window has kept its size for a moment.
    QTimer* m_pResizeSettle;
    // Where the view was scrolled to when it was hidden.
    QPoint m_hiddenScroll;
};
