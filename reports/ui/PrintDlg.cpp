#include "PrintDlg.h"

#include "PdfViewWnd.h"

#include <QPushButton>

#include <algorithm>

CPrintDlg::CPrintDlg(QWidget* parent)
    : CDialog(kTemplateId, "Print Preview", parent), m_pViewer(new CPdfViewWnd(this)),
      m_pClose(new QPushButton(QStringLiteral("Close"), this))
{
    SetControlId(m_pViewer, kViewerId);
    SetControlId(m_pClose, IDCANCEL);
    QObject::connect(m_pClose, &QPushButton::clicked, this, [this] { OnCancel(); });
    m_pClose->setGeometry(5, 3, 75, kTopBand - 6);
}

void CPrintDlg::OnInitDialog()
{
    m_pViewer->ShowFile(m_strFilePath);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void CPrintDlg::OnCancel()
{
    m_pViewer->ShowFile({});
    EndDialog(IDCANCEL);
}

void CPrintDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    m_pViewer->setGeometry(0, kTopBand, width(), std::max(0, height() - kTopBand));
}
