#pragma once
// "Plain Language Routing": a route typed as identifiers and airway names
// becomes the whole trip, one leg at the old cruise altitude. The text is
// kept for the rest of the run.

#include "Dialog.h"

class CEntireRouteList;
class CPlainLanguagePrefs;
class QLineEdit;

class CPlainLanguageDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 346;
    static constexpr int kRouteId = 1002;

    // prefs may be null: nothing is kept.
    CPlainLanguageDlg(CEntireRouteList& trip, CPlainLanguagePrefs* prefs, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    // Replaces the trip once the airways have loaded and closes with OK; a
    // text with words the route cannot use is shown to the pilot, and the
    // dialog stays open on it with the trip unchanged.
    void OnOK() override;

private:
    CEntireRouteList& m_trip;
    CPlainLanguagePrefs* m_pPrefs;
    QLineEdit* m_pRoute;
};
