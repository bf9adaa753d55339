#pragma once
// Shows one PDF file, page after page, fitted to the window's width. The
// file is read once and not held open, so the program may remove or replace
// it while it shows. Hidden (another tab chosen, the main window left for
// the cockpit), the view lets its drawn pages go; shown again, it draws them
// anew where it was scrolled to.

#include <QPoint>
#include <QWidget>

#include <string>

class QBuffer;
class QPdfDocument;
class QPdfView;
class QPrinter;

class CPdfViewWnd : public QWidget {
public:
    explicit CPdfViewWnd(QWidget* parent = nullptr);

    // Shows the file; an empty path, or a file that cannot be read, shows
    // nothing.
    void ShowFile(const std::string& path);
    const std::string& GetShownPath() const { return m_strPath; }
    // Pages of the file shown; 0 for none.
    int GetPageCount() const;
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
    // The document back in the view, scrolled as when it was hidden.
    void Reattach();

    std::string m_strPath;
    QBuffer* m_pBytes;
    QPdfDocument* m_pDocument;
    QPdfView* m_pView;
    // Where the view was scrolled to when it was hidden.
    QPoint m_hiddenScroll;
};
