#include "SEDialogEx.h"

#include "ScreenRoom.h"

#include <QFontMetrics>
#include <QPushButton>

namespace {

// The template's place and size, in dialog units.
constexpr int kTemplateX = 100;
constexpr int kTemplateY = 100;
constexpr int kTemplateWidth = 400;
constexpr int kTemplateHeight = 400;

} // namespace

CSEDialogEx::CSEDialogEx(QWidget* parent) : CDialog(0, "", parent)
{
    setSizeGripEnabled(true);
    SetTemplateGeometry(kTemplateX, kTemplateY, kTemplateWidth, kTemplateHeight);
}

void CSEDialogEx::SetTemplateGeometry(int x, int y, int width, int height)
{
    // A dialog unit is a quarter of the font's average character width
    // across and an eighth of its height down.
    const QFontMetrics metrics(font());
    const double unitX = metrics.averageCharWidth() / 4.0;
    const double unitY = metrics.height() / 8.0;
    // A template larger than the screen (400 units down are some 700 pixels)
    // is cut to it, so the title bar and the Close button stay on it.
    const QSize size = QSize(int(width * unitX), int(height * unitY)).boundedTo(ScreenRoomFor(*this));
    setGeometry(int(x * unitX), int(y * unitY), size.width(), size.height());
}

void CSEDialogEx::OnInitDialog()
{
    if (m_pClose)
        return;
    m_pClose = new QPushButton(QStringLiteral("Close"), this);
    SetControlId(m_pClose, IDCANCEL);
    m_pClose->setAutoDefault(false);
    connect(m_pClose, &QPushButton::clicked, this, [this] { OnCancel(); });
    m_pClose->show();
    LayOutButton();
}

void CSEDialogEx::ShowModeless(bool show)
{
    setParent(nullptr, windowFlags() | Qt::WindowMaximizeButtonHint);
    // Without a parent the window would keep the program running after the
    // pilot closed the main window; it ends with the program instead.
    setAttribute(Qt::WA_QuitOnClose, false);
    Create();
    setVisible(show);
}

void CSEDialogEx::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    LayOutButton();
}

void CSEDialogEx::LayOutButton()
{
    if (m_pClose)
        m_pClose->setGeometry(width() - kButtonWidth - kRightMargin, height() - kButtonHeight - kBottomMargin,
                              kButtonWidth, kButtonHeight);
}
