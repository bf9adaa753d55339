#include "PrintSetup.h"

#include "WinApp.h"

#include <QPageSetupDialog>
#include <QPrinter>

CPrintSetup::CPrintSetup() = default;

CPrintSetup::~CPrintSetup() = default;

QPrinter& CPrintSetup::GetPrinter()
{
    if (!m_pPrinter)
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_pPrinter;
}

bool CPrintSetup::DoPageSetup(QWidget* parent)
{
    QPageSetupDialog dialog(&GetPrinter(), parent);
    return dialog.exec() == QDialog::Accepted;
}

void CPrintSetup::PrepareForPrint(QPrinter& printer) const
{
    if (!m_pPrinter)
        return;
    // A printer that writes a file keeps its own way out; the set-up names
    // the device only when it has one.
    if (m_pPrinter->outputFormat() == QPrinter::NativeFormat && !m_pPrinter->printerName().isEmpty())
        printer.setPrinterName(m_pPrinter->printerName());
    printer.setPageLayout(m_pPrinter->pageLayout());
}

void ApplyPrintSetup(QPrinter& printer)
{
    if (const CWinApp* app = CWinApp::GetApp())
        app->GetPrintSetup().PrepareForPrint(printer);
}
