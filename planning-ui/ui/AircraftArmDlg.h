#pragma once
// "Moment Arms": the loading stations of the profile, each as
// "Pilot (170.0 @ 37.00)": name, default weight and arm.

#include "ObjectListPage.h"

class CAircraftArmDlg : public CObjectListPage {
public:
    static constexpr UINT kTemplateId = 252;
    static constexpr int kListId = 1386;

    CAircraftArmDlg(CAircraft* workingCopy, QWidget* parent);

protected:
    CCoreList& List() const override;
    QString LineText(CObject* object) const override;
    CObject* NewObject() const override;
    int EditObject(CObject* object) override;
};
