/*
 * Builds a row of push buttons from one table and two radio buttons below it. A button click goes
 * through Choose, which stores the place and then notifies the application; a radio click goes
 * through OnRadio, which stores only the launch type. Both save at once, so nothing waits for the
 * dialog to end.
 */
#include "LaunchDlg.h"

#include "AllPrefs.h"
#include "NotifyCodes.h"
#include "WinApp.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

struct SChoice {
    int controlId;
    const char* text;
    CLaunchDlg::Place place;
    int notifyCode;
};

// Drives both the buttons, left to right in this order, and the lookup in Choose, so a new place
// needs just one row here besides its ids.
const SChoice kChoices[] = {
    {CLaunchDlg::kRouteWizardId, "Route Wizard", CLaunchDlg::PlaceRouteWizard, NOTIFY_LAUNCH_WIZARD},
    {CLaunchDlg::kRoutePlannerId, "Route Planner", CLaunchDlg::PlaceRoutePlanner, NOTIFY_LAUNCH_PLANNER},
    {CLaunchDlg::kInflightId, "Inflight", CLaunchDlg::PlaceInflight, NOTIFY_LAUNCH_INFLIGHT},
    {CLaunchDlg::kPlainLanguageId, "Plain Language", CLaunchDlg::PlacePlainLanguage, NOTIFY_LAUNCH_PLAIN_LANGUAGE},
};

} // namespace

CLaunchDlg::CLaunchDlg(CAllPrefs* prefs, QWidget* parent)
    : CDialog(kTemplateId, "Launch", parent), m_pPrefs(prefs)
{
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    for (const SChoice& choice : kChoices) {
        auto* button = new QPushButton(QString::fromLatin1(choice.text), this);
        SetControlId(button, choice.controlId);
        // Inside a Qt dialog a push button takes Enter by default; with this off, Enter picks no
        // place.
        button->setAutoDefault(false);
        const Place place = choice.place;
        connect(button, &QPushButton::clicked, this, [this, place] { Choose(place); });
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    m_pShowAgain = new QRadioButton(QStringLiteral("Show this window again next time"), this);
    m_pSaveChoice = new QRadioButton(QStringLiteral("Save my choice and do not show this window again"), this);
    SetControlId(m_pShowAgain, kShowAgainId);
    SetControlId(m_pSaveChoice, kSaveChoiceId);
    auto* group = new QButtonGroup(this);
    group->addButton(m_pShowAgain, 0);
    group->addButton(m_pSaveChoice, 1);
    // idClicked comes from the user's click, not from setChecked, so the initial selection in
    // OnInitDialog saves nothing.
    connect(group, &QButtonGroup::idClicked, this, [this](int) { OnRadio(); });
    layout->addWidget(m_pShowAgain);
    layout->addWidget(m_pSaveChoice);
}

void CLaunchDlg::OnInitDialog()
{
    // Without preferences, or with a stored type other than 1, "Show this window again" is
    // selected.
    m_nRadio = m_pPrefs && m_pPrefs->GetLaunchType() == 1 ? 1 : 0;
    (m_nRadio == 1 ? m_pSaveChoice : m_pShowAgain)->setChecked(true);
}

void CLaunchDlg::showEvent(QShowEvent* event)
{
    CDialog::showEvent(event);
    // The window is made before the main window takes its place on the
    // screen, and takes its own size only now.
    if (event->spontaneous() || !parentWidget())
        return;
    QRect place = frameGeometry();
    // Frame rectangles count the title bar, as move does. A main window of 1000 by 800 at (100,
    // 50) has its centre at (599, 449), which puts a 400 by 100 dialog at (400, 400).
    place.moveCenter(parentWidget()->window()->frameGeometry().center());
    move(place.topLeft());
}

void CLaunchDlg::Choose(Place place)
{
    // Stored before the notification goes out, so a receiver that reads the preferences finds the
    // new place. Without preferences the choice is still announced.
    if (m_pPrefs) {
        m_pPrefs->SetLaunchPlace(place);
        SavePrefs();
    }
    for (const SChoice& choice : kChoices) {
        if (choice.place == place) {
            if (IApplication* app = AfxGetApp())
                app->Notify(choice.notifyCode, nullptr);
        }
    }
}

void CLaunchDlg::OnRadio()
{
    m_nRadio = m_pSaveChoice->isChecked() ? 1 : 0;
    if (m_pPrefs) {
        m_pPrefs->SetLaunchType(m_nRadio);
        SavePrefs();
    }
}

// Callers check m_pPrefs first. A failed save only warns: the value stays set in the preferences
// object, and Choose goes on to notify.
void CLaunchDlg::SavePrefs()
{
    if (!m_pPrefs->Save())
        AfxMessageBox("The preferences could not be saved.", MB_ICONWARNING);
}
