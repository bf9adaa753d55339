#pragma once
// "Weather Status": seven satellite product kinds with the UTC time of the
// product of each kind held when the dialog opened.

#include "Dialog.h"

class CXMCurrent;
class CXMDataBlock;
class QTableWidget;

class CXMStatusMainDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 307;
    static constexpr int kGridId = 2001;
    static constexpr int kRowCount = 7;

    explicit CXMStatusMainDlg(const CXMCurrent* store, QWidget* parent = nullptr);

    QTableWidget* GetGrid() const { return m_pGrid; }

protected:
    void OnInitDialog() override;

private:
    void Refresh();
    void SetRowTime(int row, const CXMDataBlock* product);

    const CXMCurrent* m_pStore;
    QTableWidget* m_pGrid;
};
