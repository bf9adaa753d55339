#pragma once
// The weather windows the main window's menus open: the wind altitude, the
// TFR list, the METAR and winds lists of the last briefing, and the
// satellite weather's status, SIGMETs and AIRMETs. Each runs modally over
// the application's current lists.

#include "CommandTarget.h"

class CChartPoint;
class QWidget;

class CWeatherCommands : public CCommandTarget {
public:
    static constexpr UINT kWindAltitudeCommand = 32850;
    static constexpr UINT kTFRListCommand = 32820;
    static constexpr UINT kMetarsCommand = 32851;
    static constexpr UINT kWindsCommand = 32853;
    static constexpr UINT kWeatherStatusCommand = 32862;
    static constexpr UINT kSigmetsCommand = 32866;
    static constexpr UINT kAirmetsCommand = 32867;

    explicit CWeatherCommands(QWidget* parent) : m_pParent(parent) {}

    bool HasCommand(UINT id) const override;
    bool OnCommand(UINT id) override;

    // The TFR list with the TFR at that index of the list selected.
    void ShowTfr(int index);
    // The METAR list around a point of a map.
    void ShowMetarsAround(const CChartPoint& centre);

private:
    // Runs the dialog made from args over the main window; always true.
    template <typename Dialog, typename... Args>
    bool RunModal(Args... args)
    {
        Dialog dialog(args..., m_pParent);
        dialog.DoModal();
        return true;
    }

    QWidget* m_pParent;
};
