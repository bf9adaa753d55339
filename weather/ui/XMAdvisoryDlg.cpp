/*
 * Shows one satellite product's advisories as a numbered list with the text of the selected one.
 * The constructor wires row changes to Fill, OnInitDialog calls it for the first time, and each
 * call rebuilds the list from the store. m_bFilling keeps the rebuild from calling itself.
 */
#include "XMAdvisoryDlg.h"

#include "QtText.h"
#include "XMAdvisory.h"
#include "XMAdvisoryProduct.h"
#include "XMCurrent.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CXMAdvisoryDlg::CXMAdvisoryDlg(UINT templateId, const char* title, int productType, const CXMCurrent* store,
                               QWidget* parent)
    : CDialog(templateId, title, parent), m_nProductType(productType), m_pStore(store),
      m_pList(new QListWidget(this)), m_pText(new QPlainTextEdit(this))
{
    SetControlId(m_pList, kListId);
    SetControlId(m_pText, kTextId);
    m_pText->setReadOnly(true);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    SetControlId(close, IDOK);
    connect(close, &QPushButton::clicked, this, [this] { OnOK(); });
    // clear() and setCurrentRow() inside Fill emit this signal too; without the flag Fill would
    // re-enter itself halfway through a rebuild.
    connect(m_pList, &QListWidget::currentRowChanged, this, [this] {
        if (!m_bFilling)
            Fill();
    });
    auto* row = new QHBoxLayout;
    row->addWidget(m_pList, 1);
    row->addWidget(m_pText, 5);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    resize(620, 380);
}

void CXMAdvisoryDlg::OnInitDialog()
{
    Fill();
}

void CXMAdvisoryDlg::Fill()
{
    m_bFilling = true;
    // Read before clear(), which resets the current row to -1.
    int selected = m_pList->currentRow();
    m_pList->clear();
    if (m_pStore) {
        // Held while the product is in use, because the pointer leads into the store's own data.
        const CSingleLock lock = m_pStore->ScopedLock();
        // The cast gives null both for no product and for one of another class.
        if (const auto* product = dynamic_cast<const CXMAdvisoryProduct*>(m_pStore->GetProductOfType(m_nProductType))) {
            const int count = product->GetAdvisoryCount();
            // On the first call nothing is selected, so the first advisory is taken. If row 3 was
            // selected and the new product has 2 advisories, no row is selected and the text is
            // empty.
            if (selected < 0 && count > 0)
                selected = 0;
            for (int i = 0; i < count; ++i)
                m_pList->addItem(QString::number(i));
            m_pText->setPlainText(selected >= 0 && selected < count
                                      ? ToQString(product->GetAdvisoryAt(selected)->GetText()).remove(QLatin1Char('\r'))
                                      : QString());
            if (selected < count)
                m_pList->setCurrentRow(selected);
        }
    }
    m_bFilling = false;
}
