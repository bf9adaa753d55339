/*
 * Builds a dialog of two wrapped texts above an OK and Cancel row whose buttons are renamed; the
 * answer still comes through the standard dialog codes.
 */
#include "UpdateReadyDlg.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kInstallOfferText =
    "There is a new update that is ready to be installed to your computer.  Select \"Update Now\" if you are "
    "ready to install the update, otherwise select Update from the Help Menu when you are ready.";
constexpr const char* kRestartText = "Update Now will restart your application, please make sure that you have "
                                     "saved your work before proceeding with the update.";

// The text is read as Latin-1, so the constants above must stay within it. The parent owns the
// label, and wrapping keeps the long sentences within the dialog's width.
QLabel* MakeWrappedLabel(const char* text, QWidget* parent)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

// The joined caption is a temporary that lives until the base constructor returns, so its c_str()
// is valid there but must not be kept.
CUpdateReadyDlg::CUpdateReadyDlg(const std::string& productName, QWidget* parent)
    : CDialog(kTemplateId, (productName + " Update Ready").c_str(), parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeWrappedLabel(kInstallOfferText, this));
    layout->addWidget(MakeWrappedLabel(kRestartText, this));
    layout->addWidget(MakeOkCancelRow());
    GetOkButton()->setText("Update Now");
    GetDlgItem(IDCANCEL)->setProperty("text", "Update Later");
    resize(380, 160);
}
