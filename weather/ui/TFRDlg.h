#pragma once
// "TFRs": the temporary flight restrictions held now, by NOTAM id, with the
// details of the one selected, and when the list was last downloaded. A
// failed download never counts as one: the time stays that of the last
// download that arrived. The dialog keeps its own copy of the details, so a
// list replaced by a download while it is open is never read again.

#include "Dialog.h"

#include <ctime>
#include <string>
#include <vector>

class CTFRList;
class CTFRObject;
class QLabel;
class QListWidget;
class QPlainTextEdit;

class CTFRDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 220;
    static constexpr int kListId = 1285;
    static constexpr int kDetailsId = 1002;

    // downloadedUtc: the last successful download, 0 for none this run.
    CTFRDlg(const CTFRList* tfrs, std::time_t downloadedUtc, QWidget* parent = nullptr);

    void SetSelection(int index) { m_nPreselected = index; }
    static std::string DetailsOf(const CTFRObject& tfr);
    // "Downloaded 2026-06-19 12:00 UTC", or that none arrived yet.
    static std::string DownloadedText(std::time_t downloadedUtc);

protected:
    void OnInitDialog() override;

private:
    void ShowDetails(int row);

    const CTFRList* m_pTFRs;
    std::vector<std::string> m_details;
    int m_nPreselected = -1;
    QListWidget* m_pList;
    QPlainTextEdit* m_pDetails;
};
