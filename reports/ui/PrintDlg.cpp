/*
 * Shows a PDF in a viewer below a band of two buttons and prints it on request. The path has to be
 * set before the dialog runs, since OnInitDialog loads it and enables Print by the page count.
 */
#include "PrintDlg.h"

#include "PdfViewWnd.h"
#include "PrintSetup.h"
#include "WinApp.h"

#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>

CPrintDlg::CPrintDlg(QWidget* parent)
    : CDialog(kTemplateId, "Print Preview", parent), m_pViewer(new CPdfViewWnd(this)),
      m_pPrint(new QPushButton(QStringLiteral("Print..."), this)),
      m_pClose(new QPushButton(QStringLiteral("Close"), this))
{
    SetControlId(m_pViewer, kViewerId);
    SetControlId(m_pPrint, kPrintId);
    SetControlId(m_pClose, IDCANCEL);
    QObject::connect(m_pPrint, &QPushButton::clicked, this, [this] { OnPrint(); });
    QObject::connect(m_pClose, &QPushButton::clicked, this, [this] { OnCancel(); });
    // A preview shows each page whole: fitted to the width, a letter page
    // showed the chart's title and none of the map below it.
    m_pViewer->GetView()->setZoomMode(QPdfView::ZoomMode::FitInView);
    m_pPrint->setGeometry(5, 3, 75, kTopBand - 6);
    m_pClose->setGeometry(85, 3, 75, kTopBand - 6);
}

void CPrintDlg::OnInitDialog()
{
    // ShowFile puts a new page view in place of the old one but copies its zoom mode, so the fit
    // chosen in the constructor still holds.
    m_pViewer->ShowFile(m_strFilePath);
    m_pPrint->setEnabled(m_pViewer->GetPageCount() > 0);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void CPrintDlg::OnPrint()
{
    const int pages = m_pViewer->GetPageCount();
    if (pages == 0)
        return;
    QPrinter printer(QPrinter::HighResolution);
    ApplyPrintSetup(printer);
    // The job is named after the last part of the path, without its folders.
    printer.setDocName(QString::fromStdString(m_strFilePath).section('/', -1));
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, pages);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!m_pViewer->Print(printer))
        AfxMessageBox("The pages could not be printed.");
}

void CPrintDlg::OnCancel()
{
    // An empty path closes the document and its bytes before the caller gets control back.
    m_pViewer->ShowFile({});
    EndDialog(IDCANCEL);
}

void CPrintDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    // A dialog 20 pixels high gives the viewer height 0, not -10.
    m_pViewer->setGeometry(0, kTopBand, width(), std::max(0, height() - kTopBand));
}
