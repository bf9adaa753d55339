#pragma once
// The satellite SIGMETs and AIRMETs: the advisories of the current product
// by number, the selected one's text beside them. Each selection refills the
// list from the product current at that moment, read under the store's lock.

#include "Dialog.h"

class CXMCurrent;
class QListWidget;
class QPlainTextEdit;

class CXMAdvisoryDlg : public CDialog {
public:
    static constexpr int kListId = 1440;
    static constexpr int kTextId = 1002;

    QListWidget* GetList() const { return m_pList; }
    QPlainTextEdit* GetText() const { return m_pText; }

protected:
    // productType: 28 for SIGMETs, 27 for AIRMETs; store may be null.
    CXMAdvisoryDlg(UINT templateId, const char* title, int productType, const CXMCurrent* store, QWidget* parent);
    void OnInitDialog() override;

private:
    void Fill();

    int m_nProductType;
    const CXMCurrent* m_pStore;
    QListWidget* m_pList;
    QPlainTextEdit* m_pText;
    bool m_bFilling = false;
};

class CXMSigmetDlg : public CXMAdvisoryDlg {
public:
    explicit CXMSigmetDlg(const CXMCurrent* store, QWidget* parent = nullptr)
        : CXMAdvisoryDlg(308, "SIGMETS", 28, store, parent)
    {
    }
};

class CXMAirmetDlg : public CXMAdvisoryDlg {
public:
    explicit CXMAirmetDlg(const CXMCurrent* store, QWidget* parent = nullptr)
        : CXMAdvisoryDlg(309, "AIRMETS", 27, store, parent)
    {
    }
};
