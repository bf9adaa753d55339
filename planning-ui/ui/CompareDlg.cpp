/*
 * Frames the altitude comparison with its three buttons and tells the application when an altitude
 * has been applied. The comparison widget does the work on the trip; this dialog fills it on
 * opening and passes "Select" and "Remove" on to it.
 */
#include "CompareDlg.h"

#include "CompareAltitudeWnd.h"
#include "IApplication.h"
#include "NotifyCodes.h"
#include "WinApp.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CCompareDlg::CCompareDlg(CEntireRouteList& trip, const IWindsAloftSource* winds, QWidget* parent)
    : CDialog(kTemplateId, "Compare Altitudes", parent), m_pCompare(new CCompareAltitudeWnd(trip, winds, this))
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const struct {
        const char* text;
        int id;
    } choices[] = {{"Select", IDOK}, {"Remove", kRemoveId}, {"Close", IDCANCEL}};
    for (const auto& choice : choices) {
        auto* button = new QPushButton(QString::fromLatin1(choice.text), this);
        SetControlId(button, choice.id);
        button->setAutoDefault(false);
        buttons->addWidget(button);
        // Copied so that the handler holds the number itself; the loop's reference is gone by the
        // time of a click.
        const int id = choice.id;
        connect(button, &QPushButton::clicked, this, [this, id] {
            if (id == IDOK)
                OnOK();
            else if (id == kRemoveId)
                m_pCompare->RemoveSelectedAltitude();
            else
                OnCancel();
        });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pCompare);
    layout->addLayout(buttons);
    resize(300, 420);
}

void CCompareDlg::OnInitDialog()
{
    m_pCompare->FillGrid();
}

void CCompareDlg::OnOK()
{
    // The altitude is applied before the notifications, so their receivers find the trip already
    // changed. EndDialog is not called, which keeps the dialog open.
    m_pCompare->ApplySelectedAltitude();
    if (IApplication* app = AfxGetApp()) {
        app->Notify(NOTIFY_ROUTE_CHANGED, nullptr);
        app->Notify(NOTIFY_ALTITUDE_COMPARED, nullptr);
    }
}
