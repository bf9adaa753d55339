/*
 * Lets the pilot pick the altitude of the winds shown on the maps with a vertical slider that acts
 * at once, with no OK step. Slider changes, releases and mouse moves all end in Choose, which
 * turns the position into an altitude, stores it in the preferences and notifies the application.
 * The preferences may be null: the slider then starts at the surface and nothing is stored.
 */
#include "WindAltitudeDlg.h"

#include "DuatsMapPrefs.h"
#include "IApplication.h"
#include "NotifyCodes.h"
#include "QtText.h"
#include "ReadableTitle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

std::string CWindAltitudeDlg::LabelOf(int altitudeFt)
{
    return altitudeFt == 0 ? "Surface" : std::to_string(altitudeFt) + " MSL";
}

CWindAltitudeDlg::CWindAltitudeDlg(CDuatsMapPrefs* prefs, QWidget* parent)
    : CDialog(kTemplateId, "Wind Alt.", parent), m_pPrefs(prefs), m_pLabel(new QLabel(QStringLiteral("-"), this)),
      m_pSlider(new QSlider(Qt::Vertical, this))
{
    SetControlId(m_pLabel, kLabelId);
    SetControlId(m_pSlider, kSliderId);
    // The slider's position grows downwards, from 53000 ft to the surface;
    // its keys and wheel turn with it, so that Up climbs.
    m_pSlider->setInvertedAppearance(true);
    m_pSlider->setInvertedControls(true);
    m_pSlider->setSingleStep(kStepFt);
    m_pSlider->setPageStep(kPageStepFt);
    // Tracking delivers mouse moves even with no button pressed, so the event filter also sees the
    // pointer merely passing over the slider.
    m_pSlider->setMouseTracking(true);
    m_pSlider->installEventFilter(this);
    m_pSlider->setMinimumHeight(220);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    SetControlId(close, IDCANCEL);
    connect(close, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(m_pSlider, &QSlider::valueChanged, this, [this] { Choose(true); });
    connect(m_pSlider, &QSlider::sliderReleased, this, [this] { Choose(true); });

    auto* readout = new QVBoxLayout;
    readout->addWidget(new QLabel(QStringLiteral("Altitude"), this));
    readout->addWidget(m_pLabel);
    readout->addStretch();
    readout->addWidget(close);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_pSlider);
    layout->addLayout(readout);
    KeepTitleReadable(*this);
}

void CWindAltitudeDlg::OnInitDialog()
{
    {
        // Keeps setRange and setValue from calling Choose through valueChanged before the slider
        // is fully set up; the block ends with this scope.
        const QSignalBlocker quiet(m_pSlider);
        m_pSlider->setRange(0, kTopFt);
        // Positions count down from the top: with 53000 at the top, 9000 ft sits at position 44000
        // and the surface at 53000.
        m_pSlider->setValue(kTopFt - (m_pPrefs ? m_pPrefs->GetWindAlt() : 0));
    }
    // An altitude typed elsewhere may fall between the slider's thousands or
    // beyond its ends: the maps take the one the label shows.
    Choose(true);
}

void CWindAltitudeDlg::Choose(bool showLabel)
{
    const int altitudeFt = AltitudeAt(m_pSlider->value());
    if (showLabel)
        m_pLabel->setText(ToQString(LabelOf(altitudeFt)));
    // Stored before the notification, so that a listener reading the preferences finds the new
    // altitude. Both happen on every call, even when the altitude is unchanged.
    if (m_pPrefs)
        m_pPrefs->SetWindAlt(altitudeFt);
    if (IApplication* app = AfxGetApp())
        app->Notify(NOTIFY_WIND_ALTITUDE_CHANGED, nullptr);
}

// A mouse move stores and announces the altitude but leaves the label alone. The event is then
// passed on to the base class, whose answer decides whether the slider still receives it.
bool CWindAltitudeDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pSlider && event->type() == QEvent::MouseMove)
        Choose(false);
    return CDialog::eventFilter(watched, event);
}
