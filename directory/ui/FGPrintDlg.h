#pragma once
// The "Print Preview" of an airport: one printable document (information
// page, diagram page with the businesses on the field, one page per airspace
// graphic) written to the settings folder's "Local\print.html", shown, and
// printed through the web engine on request.

#include "HtmlDialog.h"

#include <ctime>
#include <memory>
#include <string>

class CDirectoryPictureSet;
class CFBOList;
class CZuriraZaruvAirport;
class QPushButton;

class CFGPrintDlg : public DirectoryPages::CHTMLDialog {
public:
    CFGPrintDlg(int width, int height, QWidget* parent);

    CFGPrintDlg& SetAirport(CZuriraZaruvAirport* airport);
    // The pictures the airport's pages wrote.
    void SetPictureSet(std::shared_ptr<CDirectoryPictureSet> pictures) { m_pictures = std::move(pictures); }

    // The whole document; the set's pictures are addressed in localFolder
    // with the sizes the pages recorded.
    static std::string BuildReport(CZuriraZaruvAirport& airport, const CDirectoryPictureSet& pictures,
                                   const std::string& appFolder, const std::string& localFolder, std::time_t now);

protected:
    void showEvent(QShowEvent* event) override;
    void RecalcLayout() override;

private:
    void OnPrintButton();

    CZuriraZaruvAirport* m_pAirport = nullptr;
    std::shared_ptr<CDirectoryPictureSet> m_pictures;
    QPushButton* m_pPrint = nullptr;
};
