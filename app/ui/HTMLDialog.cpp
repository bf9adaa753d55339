/*
 * Builds a window around a web engine view and gives it its size and place. Initialisation makes
 * the browser, loads the page, applies a size kept in the preferences, centres the window on the
 * screen and lays out the browser; later resizes redo the layout alone. Cancelling stores the
 * geometry before the base class handles the close.
 */
#include "HTMLDialog.h"

#include "AllPrefs.h"
#include "DialogWndSizePrefs.h"
#include "QtText.h"
#include "ServerBase.h"
#include "SizeWithinScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

const char* const kHelpTitle = "Help";
const char* const kChangeHistoryTitle = "Change History";

// The saved size of a titled window, in pixels; invalid for titles that keep
// none, or when none was saved yet. The window is centred whatever place was
// saved with it.
QSize SavedSize(const CDialogWndSizePrefs& sizes, const std::string& title)
{
    if (title == kHelpTitle && sizes.HasHelpDlgRect())
        return {sizes.GetHelpDlgWidth(), sizes.GetHelpDlgHeight()};
    if (title == kChangeHistoryTitle && sizes.HasChangeDlgRect())
        return {sizes.GetChangeDlgWidth(), sizes.GetChangeDlgHeight()};
    // A default QSize is invalid (-1 by -1), which tells RestoreSavedSize to leave the window at
    // its template size.
    return {};
}

// Text containing "://" is taken as a URL; anything else, such as the path /data/QuazelManual.pdf,
// becomes a file URL.
QUrl PageUrl(const std::string& address)
{
    const QString text = ToQString(address);
    return text.contains(QStringLiteral("://")) ? QUrl(text) : QUrl::fromLocalFile(text);
}

} // namespace

// Until SetPageAddress is called, the page is the bare server base.
CHTMLDialog::CHTMLDialog(std::string title, int width, int height, QWidget* parent)
    : CSEDialogEx(parent), m_strTitle(std::move(title)), m_strPageAddress(theServerBase)
{
    SetTemplateGeometry(0, 0, width, height);
}

void CHTMLDialog::OnInitDialog()
{
    CSEDialogEx::OnInitDialog();
    setWindowTitle(ToQString(m_strTitle));
    // The browser is made once and belongs to this window as its Qt child; a repeated
    // initialisation loads the page and places the window again.
    if (!m_pBrowser) {
        m_pBrowser = new QWebEngineView(this);
        // The manual is a PDF: the engine's own viewer shows it.
        m_pBrowser->settings()->setAttribute(QWebEngineSettings::PluginsEnabled, true);
        SetControlId(m_pBrowser, kBrowserId);
        m_pBrowser->setGeometry(0, 0, 300, 300);
        m_pBrowser->show();
    }
    m_pBrowser->setUrl(PageUrl(m_strPageAddress));
    RestoreSavedSize();
    // The parent's screen is used when there is a parent, else the primary one. The size is
    // settled before centring, because moveCenter shifts the rectangle without changing its size.
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        QRect place(QPoint(), SizeWithinScreen(size(), available));
        place.moveCenter(available.center());
        setGeometry(place);
    }
    // Called outright, since no resize event need arrive when the size has not changed; it
    // replaces the browser's provisional 300 by 300.
    RecalcLayout();
}

void CHTMLDialog::RestoreSavedSize()
{
    if (!theAllPrefs)
        return;
    const QSize saved = SavedSize(*theAllPrefs->GetDialogWndSizePrefs(), m_strTitle);
    if (saved.isValid())
        resize(SavedSizeFor(*this, saved.width(), saved.height()));
}

void CHTMLDialog::OnCancel()
{
    StoreSize();
    CSEDialogEx::OnCancel();
}

void CHTMLDialog::StoreSize() const
{
    if (!theAllPrefs || (m_strTitle != kHelpTitle && m_strTitle != kChangeHistoryTitle))
        return;
    CDialogWndSizePrefs& sizes = *theAllPrefs->GetDialogWndSizePrefs();
    // geometry() leaves out the window frame, as resize() does, so the stored and the restored
    // size are the same measure.
    const QRect place = geometry();
    if (m_strTitle == kHelpTitle) {
        sizes.SetHelpDlgX(place.x());
        sizes.SetHelpDlgY(place.y());
        sizes.SetHelpDlgWidth(place.width());
        sizes.SetHelpDlgHeight(place.height());
    } else {
        sizes.SetChangeDlgX(place.x());
        sizes.SetChangeDlgY(place.y());
        sizes.SetChangeDlgWidth(place.width());
        sizes.SetChangeDlgHeight(place.height());
    }
    theAllPrefs->Save();
}

void CHTMLDialog::resizeEvent(QResizeEvent* event)
{
    CSEDialogEx::resizeEvent(event);
    // A resize can arrive before OnInitDialog has made the browser, and RecalcLayout uses the
    // pointer unchecked.
    if (m_pBrowser)
        RecalcLayout();
}

void CHTMLDialog::RecalcLayout()
{
    // A window 440 high leaves 400 for the page; one only 30 high gives 0 rather than a negative
    // height.
    m_pBrowser->setGeometry(0, 0, width(), std::max(0, height() - kButtonStripHeight));
}
