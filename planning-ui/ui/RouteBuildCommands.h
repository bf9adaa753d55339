#pragma once
// The main view's commands that build a new trip: Route/Route Wizard,
// Route/Plain Language Router and the winds-based auto router.

#include "CommandTarget.h"

#include <functional>

class CAllPrefs;
class CEntireRouteList;
class CMasterWindList;
class QWidget;

class CRouteBuildCommands : public CCommandTarget {
public:
    static constexpr UINT kRouteWizardCommand = 32846;
    static constexpr UINT kWindsRouterCommand = 32871;
    static constexpr UINT kPlainLanguageCommand = 32894;

    // Every command is greyed without a trip; prefs may be null.
    CRouteBuildCommands(CEntireRouteList* trip, CAllPrefs* prefs, QWidget* parent);

    // The winds aloft as they are when the winds router opens; none until set.
    void SetWindsSource(std::function<const CMasterWindList*()> winds) { m_winds = std::move(winds); }

    bool HasCommand(UINT id) const override;
    bool OnCommand(UINT id) override;
    bool OnUpdateCommandUI(CCmdUI& cmdUI) override;

private:
    void OnRouteWizard();
    void OnPlainLanguage();
    void OnWindsRouter();

    CEntireRouteList* m_pTrip;
    CAllPrefs* m_pPrefs;
    std::function<const CMasterWindList*()> m_winds;
    QWidget* m_pParent;
};
