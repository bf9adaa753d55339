#pragma once
// The plate image view of the cockpit's plate page. The shell's plate view
// (which draws the aircraft on plates drawn to scale) lives above the cockpit,
// so the shell hands the cockpit a maker for it; without one the page has no
// image view.

#include <functional>
#include <memory>

class CGDImage;
class CPlate;
class QWidget;

class CInflightPlateView {
public:
    virtual ~CInflightPlateView() = default;

    virtual QWidget* Widget() = 0;
    // Both stay the caller's; the page is shown fitted to its width.
    virtual void ShowPlate(const CPlate* plate, const CGDImage* image) = 0;
    // A percentage, or -2 (fit width) or -3 (fit height).
    virtual void SetZoomPercent(int zoom) = 0;
    virtual int GetZoomMode() const = 0;
    // The percentage actually shown, also in the fit modes.
    virtual int GetShownPercent() const = 0;
    virtual void OnAppNotify(int code, void* data) = 0;
};

using PlateViewMaker = std::function<std::unique_ptr<CInflightPlateView>(QWidget* parent)>;

void SetPlateViewMaker(PlateViewMaker maker);
// Null when the shell gave no maker.
std::unique_ptr<CInflightPlateView> MakePlateView(QWidget* parent);
