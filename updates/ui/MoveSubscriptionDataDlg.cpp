/*
 * Shows a fixed warning and renames the standard OK and Cancel buttons to Yes and No; it installs
 * nothing itself, so acting on the answer is up to the caller.
 */
#include "MoveSubscriptionDataDlg.h"

#include "MessageDlg.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kApplyWarningText =
    "Quazel is ready to apply the updates to your navigation data.\n\n"
    "This action may take a few moments and can NOT be undone.  If you still need to use your prior navigation "
    "data you should delay this process until you no longer need the prior navigation data.\n\n"
    "Would you like to install the new navigation data now?";

} // namespace

CMoveSubscriptionDataDlg::CMoveSubscriptionDataDlg(QWidget* parent)
    : CDialog(kTemplateId, "", parent), m_pText(MakeExplanationText(kTextId, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pText);
    layout->addWidget(MakeOkCancelRow());
    // The buttons are looked up only after MakeOkCancelRow has made them.
    GetOkButton()->setText("Yes");
    // Setting the label as a Qt property works without knowing the widget's exact type.
    GetDlgItem(IDCANCEL)->setProperty("text", "No");
    resize(420, 300);
}

void CMoveSubscriptionDataDlg::OnInitDialog()
{
    m_pText->setPlainText(QString::fromLatin1(kApplyWarningText));
}
