/*
 * Builds one check box per row of a table that pairs a caption with a getter and a setter, and
 * keeps the box and both accessors in m_boxes. Loading and applying then just walk that list, so a
 * new setting needs only a new table row. The preferences are held by reference and must outlive
 * the page.
 */
#include "InflightPropertiesDlg.h"

#include "IApplication.h"
#include "InflightPrefs.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace {

// Code passed to the application's Notify after the settings have been applied.
constexpr int kSettingsApplied = 679;

}  // namespace

CInflightPropertiesDlg::CInflightPropertiesDlg(CInflightPrefs& prefs, QWidget* parent)
    : CPrefsPage(parent), m_prefs(prefs)
{
    struct SRow {
        int id;
        const char* caption;
        int (CInflightPrefs::*get)() const;
        void (CInflightPrefs::*set)(int);
    };
    const SRow rows[] = {
        {1472, "Show page tabs", &CInflightPrefs::GetPageTabs, &CInflightPrefs::SetPageTabs},
        {1473, "Show active borders", &CInflightPrefs::GetActiveBorder, &CInflightPrefs::SetActiveBorder},
        {1242, "Auto connect GPS when entering InFlight", &CInflightPrefs::GetStartGPS, &CInflightPrefs::SetStartGPS},
        {1471, "Auto connect Weather when entering InFlight", &CInflightPrefs::GetStartXM,
         &CInflightPrefs::SetStartXM},
        {1528, "Auto connect traffic receiver when entering InFlight", &CInflightPrefs::GetStartTraffic,
         &CInflightPrefs::SetStartTraffic},
        {1486, "Show GPS warning message", &CInflightPrefs::GetGPSWarnMsg, &CInflightPrefs::SetGPSWarnMsg},
        {1547, "Show InFlight Fullscreen", &CInflightPrefs::GetFullscreen, &CInflightPrefs::SetFullscreen},
    };
    auto* layout = new QVBoxLayout(this);
    for (const SRow& row : rows) {
        auto* box = new QCheckBox(QString::fromLatin1(row.caption), this);
        box->setObjectName(QString::number(row.id));
        layout->addWidget(box);
        // The table is local to the constructor, so the accessors are copied here. A box left out
        // of m_boxes would be visible but neither loaded nor stored.
        m_boxes.push_back({box, row.get, row.set});
    }
    layout->addStretch();
    // Has to follow the loop, since it fills only the boxes already in m_boxes.
    LoadValues();
}

void CInflightPropertiesDlg::LoadValues()
{
    // Exactly 1 counts as on. A stored 2 would show as unchecked, and the next ApplyValues would
    // write it back as 0.
    for (const SBox& row : m_boxes)
        row.box->setChecked((m_prefs.*row.get)() == 1);
}

bool CInflightPropertiesDlg::ApplyValues()
{
    for (const SBox& row : m_boxes)
        (m_prefs.*row.set)(row.box->isChecked() ? 1 : 0);
    return true;
}

void CInflightPropertiesDlg::AnnounceApplied()
{
    if (IApplication* app = AfxGetApp())
        app->Notify(kSettingsApplied, nullptr);
}

void CInflightPropertiesDlg::ResetToDefaults()
{
    m_prefs.SetDefaults();
    LoadValues();
}
