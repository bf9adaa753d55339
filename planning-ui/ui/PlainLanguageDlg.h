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
    // Replaces the trip and closes with OK; before the airways have loaded,
    // or with words the route cannot use, the pilot is told, and the dialog
    // stays open on the text with the trip unchanged.
    void OnOK() override;

private:
    CEntireRouteList& m_trip;
    CPlainLanguagePrefs* m_pPrefs;
    QLineEdit* m_pRoute;
};
