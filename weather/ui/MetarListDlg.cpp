/*
 * Shows either all METARs or those within a radius of a centre, and lets the pilot move the centre
 * to an airport found by its ident. The mode, 0 for all and 1 for a location, decides what is
 * drawn and which controls are enabled, so a change of mode is followed by ShowSelection and
 * EnableControls. A centre given through SetCenter reaches the list window only in OnInitDialog.
 * Closing saves the place and size of the dialog.
 */
#include "MetarListDlg.h"

#include "AirportList.h"
#include "AllPrefs.h"
#include "CoreList.h"
#include "DialogPlace.h"
#include "DialogWndSizePrefs.h"
#include "MetarWnd.h"
#include "NavListGlobals.h"
#include "QtText.h"
#include "Waypoint.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// The airport the pilot means by text: the only match, or the one chosen
// among several; null when none or when the choice is cancelled.
std::unique_ptr<CWaypoint> ChooseAirport(const std::string& text, QWidget* parent)
{
    const CAirportList* airports = theAirportList;
    if (!airports)
        return nullptr;
    std::unique_ptr<CCoreList> matches(airports->LookupIdent(
        text, [parent](const std::string& message) { QMessageBox::information(parent, "METAR", ToQString(message)); }));
    if (!matches)
        return nullptr;
    int chosen = 0;
    // A single match is taken without asking.
    if (matches->GetSize() > 1) {
        QStringList names;
        for (int i = 0; i < matches->GetSize(); ++i) {
            const auto* airport = static_cast<const CWaypoint*>(matches->GetAt(i));
            names << ToQString(airport->GetIdent() + "  " + airport->GetName());
        }
        bool ok = false;
        const QString name =
            QInputDialog::getItem(parent, QStringLiteral("Select Waypoint"), QString(), names, 0, false, &ok);
        // Cancelling gives -1, which fails the range check below, so no airport is taken.
        chosen = ok ? static_cast<int>(names.indexOf(name)) : -1;
    }
    std::unique_ptr<CWaypoint> airport;
    if (chosen >= 0 && chosen < matches->GetSize()) {
        // The chosen airport must leave the list before DeleteAll, which would otherwise delete
        // the object being returned. After a cancelled choice all matches are deleted and the
        // result is null.
        airport.reset(static_cast<CWaypoint*>(matches->GetAt(chosen)));
        matches->RemoveAt(chosen);
    }
    matches->DeleteAll();
    return airport;
}

} // namespace

CMetarListDlg::CMetarListDlg(const CMetarList* metars, QWidget* parent)
    : CDialog(kTemplateId, "METAR", parent), m_pMetars(metars), m_pMetarWnd(new CMetarWnd(this)),
      m_pAll(new QRadioButton(QStringLiteral("All METARs"), this)),
      m_pLocation(new QRadioButton(QStringLiteral("Location Metar"), this)), m_pAirport(new QLineEdit(this)),
      m_pRadius(new QLineEdit(this)), m_pFind(new QPushButton(QStringLiteral("Find"), this))
{
    SetControlId(m_pAll, kAllId);
    SetControlId(m_pLocation, kLocationId);
    SetControlId(m_pAirport, kAirportId);
    SetControlId(m_pRadius, kRadiusId);
    SetControlId(m_pFind, kFindId);
    SetControlId(m_pMetarWnd, kMetarWndId);
    // The validator limits only what is typed; text set from code is not checked.
    m_pRadius->setValidator(new QIntValidator(0, 100000, m_pRadius));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    SetControlId(close, IDCANCEL);

    auto* controls = new QHBoxLayout;
    controls->addWidget(m_pAll);
    controls->addWidget(m_pLocation);
    controls->addWidget(new QLabel(QStringLiteral("Airport"), this));
    controls->addWidget(m_pAirport);
    controls->addWidget(new QLabel(QStringLiteral("Radius"), this));
    controls->addWidget(m_pRadius);
    controls->addWidget(m_pFind);
    controls->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(m_pMetarWnd, 1);
    layout->addLayout(buttons);
    resize(900, 420);

    connect(close, &QPushButton::clicked, this, [this] { OnCancel(); });
    // The clicked signal comes from the user alone, not from setChecked, so checking a button in
    // OnInitDialog does not refresh the list before it has its data.
    connect(m_pAll, &QRadioButton::clicked, this, [this] {
        m_nMode = 0;
        ShowSelection();
        EnableControls();
    });
    connect(m_pLocation, &QRadioButton::clicked, this, [this] {
        m_nMode = 1;
        ShowSelection();
        EnableControls();
    });
    // The radius has no such connection: a new value takes effect at the next Find or click on the
    // location button.
    connect(m_pAirport, &QLineEdit::textChanged, this, [this] { EnableControls(); });
    connect(m_pFind, &QPushButton::clicked, this, [this] { OnFind(); });
}

// Only remembers the centre and the mode, so it has to be called before the dialog is initialised.
void CMetarListDlg::SetCenter(const CChartPoint& centre)
{
    m_centre = centre;
    m_nMode = 1;
}

void CMetarListDlg::OnInitDialog()
{
    // The radius must be in its field before ShowSelection, which reads it from there. For the
    // same reason the list and the centre are handed over before that call.
    m_pRadius->setText(QString::number(kDefaultRadiusNm));
    (m_nMode == 0 ? m_pAll : m_pLocation)->setChecked(true);
    m_pMetarWnd->SetMetarList(m_pMetars);
    if (m_nMode == 1)
        m_pMetarWnd->SetCenter(m_centre);
    ShowSelection();
    EnableControls();
    // Stays invalid when there are no preferences or no saved size, and PlaceDialog then keeps the
    // size set in the constructor.
    QSize saved;
    if (const CDialogWndSizePrefs* sizes = theAllPrefs ? theAllPrefs->GetDialogWndSizePrefs() : nullptr;
        sizes && sizes->HasMetarListDlgRect())
        saved = QSize(sizes->GetMetarListDlgWidth(), sizes->GetMetarListDlgHeight());
    PlaceDialog(*this, saved);
}

void CMetarListDlg::ShowSelection()
{
    if (m_nMode == 0)
        m_pMetarWnd->RefreshAll();
    else
        m_pMetarWnd->RefreshWithin(RadiusNm());
}

int CMetarListDlg::RadiusNm() const
{
    // An empty field gives 0, as does text that is not a number.
    return m_pRadius->text().toInt();
}

void CMetarListDlg::EnableControls()
{
    const bool location = m_nMode > 0;
    m_pAirport->setEnabled(location);
    m_pRadius->setEnabled(location);
    // Find needs at least three characters, so FR leaves it disabled and FRA enables it.
    m_pFind->setEnabled(location && m_pAirport->text().size() > 2);
}

void CMetarListDlg::OnFind()
{
    const std::unique_ptr<CWaypoint> airport = ChooseAirport(FromQString(m_pAirport->text()), this);
    if (airport) {
        m_centre = airport->GetPosition();
        // A position of exactly 0, 0 counts as none: the list is not refreshed, though the field
        // below still takes the ident found.
        if (m_centre.GetLatitude() != 0 || m_centre.GetLongitude() != 0) {
            m_pMetarWnd->SetCenter(m_centre);
            m_pMetarWnd->RefreshWithin(RadiusNm());
        }
        m_pAirport->setText(ToQString(airport->GetIdent()));
    }
    EnableControls();
}

void CMetarListDlg::OnCancel()
{
    if (theAllPrefs) {
        CDialogWndSizePrefs& sizes = *theAllPrefs->GetDialogWndSizePrefs();
        // Place and size are read before the base class closes the dialog. Without preferences,
        // closing simply skips the saving.
        sizes.SetMetarListDlgX(x());
        sizes.SetMetarListDlgY(y());
        sizes.SetMetarListDlgWidth(width());
        sizes.SetMetarListDlgHeight(height());
        theAllPrefs->Save();
    }
    CDialog::OnCancel();
}
