#pragma once
// "Wind Alt.": a slider from 53000 ft (top) to the surface (bottom) that
// picks the altitude whose winds the maps show. Every move is stored in the
// map preferences and announced at once (150); Close keeps what was chosen.

#include "Dialog.h"

#include <string>

class CDuatsMapPrefs;
class QLabel;
class QSlider;

class CWindAltitudeDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 273;
    static constexpr int kLabelId = 1047;
    static constexpr int kSliderId = 1392;
    static constexpr int kTopFt = 53000;
    // An arrow key moves one altitude the slider stands for, Page Up/Down five.
    static constexpr int kStepFt = 1000;
    static constexpr int kPageStepFt = 5000;

    // The altitude a slider position stands for, in whole thousands of feet.
    static int AltitudeAt(int position) { return ((kTopFt - position) / 1000) * 1000; }
    // "Surface" or "12000 MSL".
    static std::string LabelOf(int altitudeFt);

    // prefs: where the wind altitude is kept; null keeps it nowhere.
    explicit CWindAltitudeDlg(CDuatsMapPrefs* prefs, QWidget* parent = nullptr);

    QSlider* GetSlider() const { return m_pSlider; }

protected:
    void OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Stores and announces the slider's altitude; the label follows when asked.
    void Choose(bool showLabel);

    CDuatsMapPrefs* m_pPrefs;
    QLabel* m_pLabel;
    QSlider* m_pSlider;
};
