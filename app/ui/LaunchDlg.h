#pragma once
// "Launch": beside the main window after start-up, how the pilot wants to
// begin (route wizard, the route planner itself, in-flight mode or plain
// language routing), and whether to ask again at the next start. Each
// choice is saved with the preferences and announced; the main view acts on
// it. The dialog never closes itself: Escape is "Route Planner".

#include "Dialog.h"

class CAllPrefs;
class QRadioButton;

class CLaunchDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 329;
    static constexpr int kRouteWizardId = 1474;
    static constexpr int kRoutePlannerId = IDCANCEL;
    static constexpr int kInflightId = 1242;
    static constexpr int kPlainLanguageId = 1056;
    static constexpr int kShowAgainId = 1475;
    static constexpr int kSaveChoiceId = 1476;

    // The choices stored in LaunchPlace.
    enum Place { PlaceRouteWizard = 0, PlaceRoutePlanner = 1, PlaceInflight = 2, PlacePlainLanguage = 3 };

    // prefs may be null: nothing is then stored.
    explicit CLaunchDlg(CAllPrefs* prefs, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    // Each time it shows, centred over the main window as that stands now.
    void showEvent(QShowEvent* event) override;
    void OnOK() override {}
    void OnCancel() override { Choose(PlaceRoutePlanner); }

private:
    void Choose(Place place);
    void OnRadio();
    void SavePrefs();

    CAllPrefs* m_pPrefs;
    int m_nRadio = 0;
    QRadioButton* m_pShowAgain;
    QRadioButton* m_pSaveChoice;
};
