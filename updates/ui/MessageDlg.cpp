/*
 * Shows a text with buttons whose labels depend on three stored modes. The setters only store
 * values and OnInitDialog applies them, so they must be called before the dialog opens. The
 * answers are tied to the buttons in the constructor, not to the labels: a Close button relabelled
 * "No" still answers IDOK.
 */
#include "MessageDlg.h"

#include "QtText.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kTextFontPx = 16;

} // namespace

// The id becomes the object name, and the parent owns the control.
QPlainTextEdit* MakeExplanationText(int id, QWidget* parent)
{
    auto* text = new QPlainTextEdit(parent);
    text->setObjectName(QString::number(id));
    text->setReadOnly(true);
    QFont font("Arial");
    font.setPixelSize(kTextFontPx);
    font.setWeight(QFont::Normal);
    text->setFont(font);
    return text;
}

CMessageDlg::CMessageDlg(QWidget* parent)
    : CDialog(kTemplateId, "", parent),
      m_pText(MakeExplanationText(kTextId, this)),
      m_pClose(new QPushButton("Close", this)),
      m_pExtra(new QPushButton("Yes", this)),
      m_pBack(new QPushButton("<< Back", this))
{
    SetControlId(m_pClose, IDOK);
    SetControlId(m_pExtra, kExtraButtonId);
    SetControlId(m_pBack, IDCANCEL);
    m_pExtra->hide();
    m_pClose->setDefault(true);
    connect(m_pClose, &QPushButton::clicked, this, [this] { EndDialog(IDOK); });
    connect(m_pExtra, &QPushButton::clicked, this, [this] { EndDialog(kExtraButtonId); });
    connect(m_pBack, &QPushButton::clicked, this, [this] { EndDialog(IDCANCEL); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pBack);
    buttons->addStretch();
    buttons->addWidget(m_pExtra);
    buttons->addWidget(m_pClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pText);
    layout->addLayout(buttons);
    resize(480, 320);
}

void CMessageDlg::OnInitDialog()
{
    setWindowTitle(ToQString(m_strTitle));
    m_pText->setPlainText(ToQString(m_strText));
    // The later branches may replace this label. Yes/No wins over account set-up, and with account
    // set-up any close mode but 1 gives "Continue", whereas here only 0 does.
    if (m_nCloseMode == 0)
        m_pClose->setText("Continue");
    if (m_nYesNoMode == 1) {
        m_pExtra->setText("Yes");
        m_pExtra->show();
        m_pClose->setText("No");
    } else if (m_nAccountSetupMode == 1) {
        m_pExtra->setText("Account Setup");
        m_pExtra->show();
        m_pClose->setText(m_nCloseMode == 1 ? "Close" : "Continue");
    }
}
