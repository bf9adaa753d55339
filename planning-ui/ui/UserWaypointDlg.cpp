/*
 * Edits a user waypoint through a working copy, m_fields, which the form's controls are bound to.
 * ReadObject copies the point into the fields, Form() moves values between fields and controls,
 * and WriteObject copies them back to the point. OnOK calls WriteObject only after parsing,
 * validation and the variation question have passed, so a refused or cancelled entry leaves the
 * point untouched.
 */
#include "UserWaypointDlg.h"

#include "FieldForm.h"
#include "UserWaypoint.h"
#include "WinApp.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

using Fields = CUserWaypointFields;

CUserWaypointDlg::CUserWaypointDlg(MagVarSource nearestMagVar, QWidget* parent)
    : CFormDlg(kTemplateId, "User Waypoint", parent), m_nearestMagVar(std::move(nearestMagVar))
{
    // Each control is bound to a member of m_fields, so FromControls and ToControls need no
    // further list of fields here.
    CFieldForm& form = Form();
    form.AddText(Fields::kNameId, "Name", m_fields.name);
    form.AddText(Fields::kIdentId, "Identifier", m_fields.ident);
    form.AddText(Fields::kLatitudeHemisphereId, "Latitude", m_fields.latitudeHemisphere);
    form.AddInteger(Fields::kLatitudeDegreesId, "Degrees", m_fields.latitudeDegrees);
    form.AddDouble(Fields::kLatitudeMinutesId, "Minutes", m_fields.latitudeMinutes);
    form.AddText(Fields::kLongitudeHemisphereId, "Longitude", m_fields.longitudeHemisphere);
    form.AddInteger(Fields::kLongitudeDegreesId, "Degrees", m_fields.longitudeDegrees);
    form.AddDouble(Fields::kLongitudeMinutesId, "Minutes", m_fields.longitudeMinutes);
    form.AddInteger(Fields::kElevationId, "Elevation", m_fields.elevationFt);
    form.AddText(Fields::kVariationId, "Variation", m_fields.variation);
    form.AddInteger(Fields::kRunwayLengthId, "Runway Length", m_fields.runwayLengthFt);
    form.AddDouble(Fields::kFrequencyId, "Frequency", m_fields.frequency);
    form.AddText(Fields::kCommentsId, "Comments", m_fields.comments);

    auto* calc = new QPushButton(QStringLiteral("Calc"), this);
    SetControlId(calc, kCalcId);
    calc->setAutoDefault(false);
    QObject::connect(calc, &QPushButton::clicked, this, [this] { OnCalc(); });
    // Index 1 puts the button directly after the first entry of the form's layout; the cast needs
    // that layout to be a box layout.
    static_cast<QBoxLayout*>(layout())->insertWidget(1, calc, 0, Qt::AlignRight);
}

void CUserWaypointDlg::ReadObject()
{
    if (m_pPoint)
        m_fields = Fields(*m_pPoint);
}

void CUserWaypointDlg::WriteObject()
{
    if (m_pPoint)
        m_fields.WriteTo(*m_pPoint, m_fields.GetTypedVariation());
}

// Looks the edit up by its object name, the control id in decimal: id 200 would be sought as
// "200". When no edit has that name, nothing happens.
void CUserWaypointDlg::FocusField(int id)
{
    if (auto* edit = findChild<QLineEdit*>(QString::number(id))) {
        edit->selectAll();
        edit->setFocus();
    }
}

void CUserWaypointDlg::OnOK()
{
    // The order matters: the position is computed from the fields only after they have been parsed
    // and validated.
    if (!Form().FromControls())
        return;
    if (const auto refusal = m_fields.Validate()) {
        AfxMessageBox(refusal->message, MB_ICONWARNING);
        FocusField(refusal->controlId);
        return;
    }
    // Without a source the expected variation is 0, so a typed value other than 0 brings up the
    // question. Answering anything but Yes returns to the variation field with nothing written.
    const int expected = m_nearestMagVar ? m_nearestMagVar(m_fields.GetPosition()) : 0;
    if (expected != m_fields.GetTypedVariation() && AfxMessageBox(kVariationQuestion, MB_YESNO) != IDYES) {
        FocusField(Fields::kVariationId);
        return;
    }
    WriteObject();
    EndDialog(IDOK);
}

void CUserWaypointDlg::OnCalc()
{
    // Calc needs the entries to parse but does not call Validate. The hemispheres are put in upper
    // case before GetPosition reads them, and ToControls then shows both them and the new
    // variation.
    if (!Form().FromControls())
        return;
    m_fields.UpperCaseHemispheres();
    m_fields.variation = Fields::FormatVariation(m_nearestMagVar ? m_nearestMagVar(m_fields.GetPosition()) : 0);
    Form().ToControls();
}
