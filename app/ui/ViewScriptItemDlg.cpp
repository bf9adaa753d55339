/*
 * Edits one view-script item through four controls and supplies the panel, focus and zoom names
 * that the script list also uses. The zoom and focus boxes depend on the chosen panel, so
 * FillChoices refills them when the dialog opens and when the user picks another panel. m_nZoom
 * and m_nFocus carry the indexes across a refill, since clearing a box loses its selection. The
 * item is written in OnOK.
 */
#include "ViewScriptItemDlg.h"

#include "TabConfigObject.h"
#include "ViewScriptItem.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

// The position is the tab id stored in the item, and also the index in the Tab box, so the order
// must not change.
const char* const kTabNames[] = {"Chart", "DUATS", "Approaches", "Raster Charts", "Reports", "WebInfo"};
const char* const kFocusNames[] = {"None", "Moving Map", "Moving Aircraft"};

} // namespace

const char* CViewScriptItemDlg::TabName(int tabId)
{
    return tabId >= 0 && tabId < static_cast<int>(std::size(kTabNames)) ? kTabNames[tabId] : "";
}

const char* CViewScriptItemDlg::FocusName(int focus)
{
    return focus >= 0 && focus < static_cast<int>(std::size(kFocusNames)) ? kFocusNames[focus] : "";
}

bool CViewScriptItemDlg::HasZoom(int tabId)
{
    return tabId == PANEL_CHART || tabId == PANEL_APPROACHES || tabId == PANEL_RASTER_CHARTS;
}

std::vector<const char*> CViewScriptItemDlg::ZoomChoices(int tabId)
{
    switch (tabId) {
    case PANEL_CHART:
        return {"Level 1", "Level 2", "Level 3", "Level 4", "Level 5", "Level 6", "Level 7", "Level 8"};
    case PANEL_APPROACHES:
        return {"25%", "50%", "75%", "100%", "125%", "150%", "200%", "Fit to window"};
    case PANEL_RASTER_CHARTS:
        return {"Level 1", "Level 2", "Level 3", "Level 4", "Level 5"};
    default:
        return {"None"};
    }
}

CViewScriptItemDlg::CViewScriptItemDlg(CViewScriptItem& item, QWidget* parent)
    : CDialog(kTemplateId, "View Script Item", parent), m_item(item), m_pTab(new QComboBox(this)),
      m_pDuration(new QSpinBox(this)), m_pZoom(new QComboBox(this)), m_pFocus(new QComboBox(this))
{
    for (const char* name : kTabNames)
        m_pTab->addItem(QString::fromLatin1(name));
    m_pDuration->setRange(kMinDuration, kMaxDuration);
    const std::pair<QWidget*, int> ids[] = {
        {m_pTab, kTabId}, {m_pDuration, kDurationId}, {m_pZoom, kZoomId}, {m_pFocus, kFocusId}};
    for (const auto& [control, id] : ids)
        SetControlId(control, id);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Tab:"), m_pTab);
    form->addRow(QStringLiteral("Duration:"), m_pDuration);
    form->addRow(QStringLiteral("Zoom:"), m_pZoom);
    form->addRow(QStringLiteral("Focus:"), m_pFocus);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(MakeOkCancelRow());
    // The activated signal comes from a user's choice, not from setCurrentIndex, so OnInitDialog
    // fills the boxes itself. The indexes are read before the refill clears them; -1, no entry,
    // becomes 0.
    connect(m_pTab, &QComboBox::activated, this, [this] {
        m_nZoom = std::max(0, m_pZoom->currentIndex());
        m_nFocus = std::max(0, m_pFocus->currentIndex());
        FillChoices();
    });
}

void CViewScriptItemDlg::OnInitDialog()
{
    m_pTab->setCurrentIndex(m_item.m_nTabId);
    m_pDuration->setValue(m_item.m_nDuration);
    // Set before FillChoices, which selects the entries from these two fields.
    m_nZoom = m_item.m_nZoom;
    m_nFocus = m_item.m_nFocus;
    FillChoices();
}

void CViewScriptItemDlg::FillChoices()
{
    const int tabId = m_pTab->currentIndex();
    const bool choices = HasZoom(tabId);
    m_pZoom->clear();
    for (const char* zoom : ZoomChoices(tabId))
        m_pZoom->addItem(QString::fromLatin1(zoom));
    m_pFocus->clear();
    for (const char* focus : kFocusNames) {
        m_pFocus->addItem(QString::fromLatin1(focus));
        // Panels without choices get just the first entry, "None".
        if (!choices)
            break;
    }
    m_pZoom->setEnabled(choices);
    m_pFocus->setEnabled(choices);
    // An index the panel does not have shows no entry, as it is stored.
    m_pZoom->setCurrentIndex(m_nZoom < m_pZoom->count() ? m_nZoom : -1);
    // Going from Chart at "Level 7" (index 6) to Raster Charts, with five levels, gives a zoom
    // index of -1 and a blank box; OK then stores 0. Focus works the same way.
    m_pFocus->setCurrentIndex(m_nFocus < m_pFocus->count() ? m_nFocus : -1);
}

void CViewScriptItemDlg::OnOK()
{
    m_item.m_nTabId = m_pTab->currentIndex();
    m_item.m_nDuration = m_pDuration->value();
    m_item.m_nZoom = std::max(0, m_pZoom->currentIndex());
    m_item.m_nFocus = std::max(0, m_pFocus->currentIndex());
    CDialog::OnOK();
}
