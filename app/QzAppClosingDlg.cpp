/*
 * Shows a text over a progress bar that measures no real progress: the caller's Step calls only
 * keep it moving. The label and bar are children of the dialog, so Qt deletes them with it.
 */
#include "QzAppClosingDlg.h"

#include "QtText.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {
constexpr int kProgressSteps = 10;
}

CQzAppClosingDlg::CQzAppClosingDlg(const std::string& text, QWidget* parent)
    : QDialog(parent), m_pText(new QLabel(this)), m_pProgress(new QProgressBar(this))
{
    setWindowTitle("Quazel");
    m_pText->setText(ToQString(text));
    m_pProgress->setRange(0, kProgressSteps);
    m_pProgress->setValue(0);
    m_pProgress->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pText);
    layout->addWidget(m_pProgress);
}

void CQzAppClosingDlg::Step()
{
    // The bar shows 10 before it wraps: from 9 it goes to 10, and the next value, 11, becomes 0.
    const int next = m_pProgress->value() + 1;
    m_pProgress->setValue(next > kProgressSteps ? 0 : next);
}

std::string CQzAppClosingDlg::GetText() const
{
    return FromQString(m_pText->text());
}

int CQzAppClosingDlg::GetProgress() const
{
    return m_pProgress->value();
}
