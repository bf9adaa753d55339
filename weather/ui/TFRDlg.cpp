/*
 * Shows a list of notices beside a read-only pane with the details of the current one.
 * OnInitDialog formats every restriction once into m_details, in list order, and a change of the
 * current row makes ShowDetails look the text up by row number. The list object itself is read
 * only during OnInitDialog, so it must still be valid then.
 */
#include "TFRDlg.h"

#include "QtText.h"
#include "TFRList.h"
#include "TFRObject.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CTFRDlg::CTFRDlg(const CTFRList* tfrs, std::time_t downloadedUtc, QWidget* parent)
    : CDialog(kTemplateId, "TFRs", parent), m_pTFRs(tfrs), m_pList(new QListWidget(this)),
      m_pDetails(new QPlainTextEdit(this))
{
    SetControlId(m_pList, kListId);
    SetControlId(m_pDetails, kDetailsId);
    m_pDetails->setReadOnly(true);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    SetControlId(close, IDCANCEL);
    connect(close, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(m_pList, &QListWidget::currentRowChanged, this, [this](int row) { ShowDetails(row); });

    auto* lists = new QHBoxLayout;
    lists->addWidget(m_pList, 1);
    lists->addWidget(m_pDetails, 3);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(ToQString(DownloadedText(downloadedUtc)), this));
    bottom->addStretch();
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(bottom);
    resize(560, 360);
}

std::string CTFRDlg::DownloadedText(std::time_t downloadedUtc)
{
    // Zero stands for no download and must not be formatted, or it would read as 1970-01-01 00:00.
    if (downloadedUtc == 0)
        return "No TFR download has arrived yet.";
    std::tm utc{};
    ::gmtime_r(&downloadedUtc, &utc);
    // A text with a four-digit year takes 31 characters and the terminating null, well within the
    // buffer.
    char text[64];
    std::strftime(text, sizeof text, "Downloaded %Y-%m-%d %H:%M UTC", &utc);
    return text;
}

// Builds the text with "\r\n" line ends: the type, the active and expiry lines only when they are
// not empty, a blank line, then the comment. A comment "A\nB" comes out as "A\r\nB".
std::string CTFRDlg::DetailsOf(const CTFRObject& tfr)
{
    std::string text = "Type: " + tfr.GetType() + "\r\n";
    if (!tfr.GetActive().empty())
        text += "Active: " + tfr.GetActive() + "\r\n";
    if (!tfr.GetExpires().empty())
        text += "Expires: " + tfr.GetExpires() + "\r\n";
    text += "\r\n";
    for (char c : tfr.GetComment()) {
        if (c == '\n')
            text += "\r\n";
        else
            text += c;
    }
    return text;
}

void CTFRDlg::OnInitDialog()
{
    m_pList->clear();
    m_details.clear();
    // A null list counts as an empty one.
    const int count = m_pTFRs ? m_pTFRs->GetSize() : 0;
    for (int i = 0; i < count; ++i) {
        const CTFRObject& tfr = *m_pTFRs->GetTFR(i);
        // Stored before its line is added, so that any row the list can make current already has
        // its details.
        m_details.push_back(DetailsOf(tfr));
        m_pList->addItem(ToQString(tfr.GetNotice()));
    }
    // An index outside the list, such as the default -1, preselects nothing. Setting the row also
    // fills the pane, through currentRowChanged.
    if (m_nPreselected >= 0 && m_nPreselected < count)
        m_pList->setCurrentRow(m_nPreselected);
}

void CTFRDlg::ShowDetails(int row)
{
    // The list reports -1 when no row is current; the pane then keeps its text.
    if (row < 0 || row >= static_cast<int>(m_details.size()))
        return;
    // The edit shows line breaks by themselves.
    QString text = ToQString(m_details[row]);
    text.remove(QLatin1Char('\r'));
    m_pDetails->setPlainText(text);
}
