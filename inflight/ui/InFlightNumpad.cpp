#include "InFlightNumpad.h"

#include "ButtonEx.h"
#include "TouchLayout.h"

#include <QLineEdit>
#include <QPainter>

namespace {

constexpr const char* kKeyString = "1234567890";
constexpr int kEditHeight = 35;
constexpr unsigned kWhite = 0xFFFFFF;

}  // namespace

CInFlightNumpad::CInFlightNumpad(QWidget* parent)
    : QWidget(parent), m_pKeys(new CButtonEx(this, -1)), m_pEdit(new QLineEdit(this))
{
    for (int i = 0; kKeyString[i]; ++i) {
        m_pKeys->AddButton(kFirstDigit + i);
        m_pKeys->SetButtonCaption(kFirstDigit + i, kWhite, std::string(1, kKeyString[i]), 96);
    }
    for (const auto& [id, caption] : {std::pair{kClear, "CLR"}, std::pair{kBackspace, "BKSP"}}) {
        m_pKeys->AddButton(id);
        m_pKeys->SetButtonImage(id, "ifbuttonwide3.png");
        m_pKeys->SetButtonCaption(id, kWhite, caption, 62);
    }
    m_pKeys->SetCommandHandler([this](int id) { OnKey(id); });
    m_pEdit->setObjectName(QString::number(kEditId));
    m_pEdit->setFrame(false);
    QFont font("Arial");
    font.setPixelSize(28);
    m_pEdit->setFont(font);
    connect(m_pEdit, &QLineEdit::textChanged, this, [this] {
        if (m_onChange)
            m_onChange();
    });
}

CInFlightNumpad::~CInFlightNumpad() = default;

std::string CInFlightNumpad::GetText() const
{
    return m_pEdit->text().toStdString();
}

void CInFlightNumpad::SetText(const std::string& text)
{
    m_pEdit->setText(QString::fromStdString(text));
}

void CInFlightNumpad::OnKey(int id)
{
    if (id == kClear) {
        m_pEdit->clear();
    } else if (id == kBackspace) {
        // Nothing selected: the character before the caret goes.
        if (!m_pEdit->hasSelectedText() && m_pEdit->cursorPosition() > 0)
            m_pEdit->cursorBackward(true, 1);
        m_pEdit->insert(QString());
    } else if (id >= kFirstDigit && id < kFirstDigit + 10) {
        m_pEdit->insert(QString(QChar(kKeyString[id - kFirstDigit])));
    }
}

void CInFlightNumpad::resizeEvent(QResizeEvent*)
{
    if (width() < 1 || height() < 1)
        return;
    m_pEdit->setGeometry(0, 0, width(), kEditHeight);
    m_pKeys->setGeometry(0, kEditHeight, width(), height() - kEditHeight);
    const std::vector<SCockpitRect> keys = NumpadKeyRects(width(), height() - kEditHeight);
    for (int i = 0; i < 10; ++i)
        m_pKeys->SetButtonRect(kFirstDigit + i, keys[i]);
    m_pKeys->SetButtonRect(kClear, keys[10]);
    m_pKeys->SetButtonRect(kBackspace, keys[11]);
}

void CInFlightNumpad::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(99, 102, 136));
}
