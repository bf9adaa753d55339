/*
 * Shows one web page above a Close button, placing both by hand on each show and resize. The page
 * is loaded on the first show that finds an address, so the address has to be set before that.
 */
#include "HtmlDialog.h"

#include "QtText.h"

#include <QWebEnginePage>

#include <QPushButton>
#include <QWebEngineView>

namespace DirectoryPages {

CHTMLDialog::CHTMLDialog(const std::string& title, int width, int height, QWidget* parent)
    : QDialog(parent), m_pBrowser(new QWebEngineView(this)), m_pClose(new QPushButton(QStringLiteral("Close"), this))
{
    setWindowTitle(ToQString(title));
    resize(width, height);
    m_pBrowser->setPage(new QWebEnginePage(m_pBrowser));
    connect(m_pClose, &QPushButton::clicked, this, &QDialog::reject);
}

void CHTMLDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Later shows keep the loaded page, even if the address has changed since.
    if (!m_bNavigated && !m_strAddress.empty()) {
        m_bNavigated = true;
        m_pBrowser->load(QUrl(QString::fromStdString(m_strAddress)));
    }
    RecalcLayout();
}

void CHTMLDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    RecalcLayout();
}

void CHTMLDialog::RecalcLayout()
{
    const QRect client = rect();
    // In a 400 by 400 dialog the page gets 400 by 360 and Close sits at 290, 365.
    m_pBrowser->setGeometry(0, 0, client.width(), client.height() - 40);
    m_pClose->setGeometry(client.width() - 110, client.height() - 35, 100, 30);
}

} // namespace DirectoryPages
