#pragma once
// "CG Envelope": the corners of the profile's envelope, each as
// "1500.0 @ 35.50" (weight and arm), with the envelope drawn beside them.

#include "ObjectListPage.h"

class QLabel;

class CAircraftEnv : public CObjectListPage {
public:
    static constexpr UINT kTemplateId = 268;
    static constexpr int kListId = 1387;
    static constexpr int kChartWidth = 300;
    static constexpr int kChartHeight = 260;

    CAircraftEnv(CAircraft* workingCopy, QWidget* parent);

    // The chart as last drawn.
    const QLabel* GetChart() const { return m_pChart; }

protected:
    CCoreList& List() const override;
    QString LineText(CObject* object) const override;
    CObject* NewObject() const override;
    int EditObject(CObject* object) override;
    void OnFilled() override;

private:
    QLabel* m_pChart;
};
