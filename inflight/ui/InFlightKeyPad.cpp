/*
 * Turns taps on large keys into edits of one text field. A character's key id is kFirstKey plus
 * its place in the key string, and OnKey reverses that sum to find what to insert. The field's own
 * change signal then calls the owner's handler, so taps, typing and SetText all arrive the same
 * way.
 */
#include "InFlightKeyPad.h"

#include "ButtonEx.h"
#include "RgbColours.h"

#include <QLineEdit>
#include <QPainter>

CInFlightKeyPad::CInFlightKeyPad(QWidget* parent, const char* keyString, bool space, KeyLayout layout)
    : QWidget(parent),
      m_strKeys(keyString),
      m_space(space),
      m_layout(layout),
      m_pKeys(new CButtonEx(this, -1)),
      m_pEdit(new QLineEdit(this))
{
    // In the string "1234567890" the 7 stands at index 6 and gets id 5010; OnKey takes 5004 off
    // again to find it.
    for (int i = 0; i < static_cast<int>(m_strKeys.size()); ++i) {
        m_pKeys->AddButton(kFirstKey + i);
        m_pKeys->SetButtonCaption(kFirstKey + i, kWhite, std::string(1, m_strKeys[i]), 96);
    }
    std::vector<std::pair<int, const char*>> wide{{kClear, "CLR"}};
    if (m_space)
        wide.emplace_back(kSpace, "SPACE");
    wide.emplace_back(kBackspace, "BKSP");
    for (const auto& [id, caption] : wide) {
        m_pKeys->AddButton(id);
        m_pKeys->SetButtonImage(id, "ifbuttonwide3.png");
        m_pKeys->SetButtonCaption(id, kWhite, caption, 62);
    }
    m_pKeys->SetCommandHandler([this](int id) { OnKey(id); });
    m_pEdit->setObjectName(QString::number(kEditId));
    // A tap on a key leaves the focus, and what is selected, in the field:
    // without this the tap would hand the focus to the cockpit window, the
    // selection would go and the computer's keyboard would type nowhere.
    setFocusPolicy(Qt::ClickFocus);
    setFocusProxy(m_pEdit);
    m_pEdit->setFrame(false);
    QFont font("Arial");
    font.setPixelSize(28);
    m_pEdit->setFont(font);
    // This signal also comes when SetText changes the text, so a handler that sets a different
    // text is called again from within itself.
    connect(m_pEdit, &QLineEdit::textChanged, this, [this] {
        if (m_onChange)
            m_onChange();
    });
}

CInFlightKeyPad::~CInFlightKeyPad() = default;

std::string CInFlightKeyPad::GetText() const
{
    return m_pEdit->text().toStdString();
}

void CInFlightKeyPad::SetText(const std::string& text)
{
    m_pEdit->setText(QString::fromStdString(text));
}

// Inserting replaces whatever is selected, so a key tapped over a selection overwrites it. Ids
// that match no key are ignored.
void CInFlightKeyPad::OnKey(int id)
{
    if (id == kClear) {
        m_pEdit->clear();
    } else if (id == kBackspace) {
        // Nothing selected: the character before the caret goes.
        if (!m_pEdit->hasSelectedText() && m_pEdit->cursorPosition() > 0)
            m_pEdit->cursorBackward(true, 1);
        // Inserting nothing deletes the selection: "AB7" with the caret at its end becomes "AB".
        // At the start with nothing selected the text stays as it is.
        m_pEdit->insert(QString());
    } else if (id == kSpace && m_space) {
        m_pEdit->insert(" ");
    } else if (id >= kFirstKey && id < kFirstKey + static_cast<int>(m_strKeys.size())) {
        m_pEdit->insert(QString(QChar(m_strKeys[id - kFirstKey])));
    }
}

void CInFlightKeyPad::resizeEvent(QResizeEvent*)
{
    if (width() < 1 || height() < 1)
        return;
    m_pEdit->setGeometry(0, 0, width(), kEditHeight);
    m_pKeys->setGeometry(0, kEditHeight, width(), height() - kEditHeight);
    // The layout must return a rectangle for every key, as the indexing below is unchecked: 12 for
    // ten digits with CLR and BKSP.
    const std::vector<SCockpitRect> keys = m_layout(width(), height() - kEditHeight);
    const int characters = static_cast<int>(m_strKeys.size());
    for (int i = 0; i < characters; ++i)
        m_pKeys->SetButtonRect(kFirstKey + i, keys[i]);
    int next = characters;
    m_pKeys->SetButtonRect(kClear, keys[next++]);
    if (m_space)
        m_pKeys->SetButtonRect(kSpace, keys[next++]);
    m_pKeys->SetButtonRect(kBackspace, keys[next]);
}

void CInFlightKeyPad::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(99, 102, 136));
}
