#pragma once
// "Winds": the winds aloft of every station of the current forecast, one
// row per station in station order, one column per level. Built once when
// it opens; without a forecast only the waiting text shows.

#include "Dialog.h"

class CMasterWindList;
class QTableWidget;

class CWindListDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 275;
    static constexpr int kGridId = 2001;

    explicit CWindListDlg(const CMasterWindList* winds, QWidget* parent = nullptr);

    // Null without a forecast.
    QTableWidget* GetGrid() const { return m_pGrid; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    const CMasterWindList* m_pWinds;
    QTableWidget* m_pGrid = nullptr;
};
