#include "QtMessageBox.h"

#include "GuiThread.h"
#include "QtText.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {

struct ButtonMatch {
    int id;
    QMessageBox::StandardButton button;
};

constexpr ButtonMatch kButtons[] = {
    {IDOK, QMessageBox::Ok},         {IDCANCEL, QMessageBox::Cancel}, {IDABORT, QMessageBox::Abort},
    {IDRETRY, QMessageBox::Retry},   {IDIGNORE, QMessageBox::Ignore}, {IDYES, QMessageBox::Yes},
    {IDNO, QMessageBox::No},
};

QMessageBox::StandardButton StandardButtonOf(int id)
{
    for (const ButtonMatch& match : kButtons) {
        if (match.id == id)
            return match.button;
    }
    return QMessageBox::Ok;
}

int IdOf(QMessageBox::StandardButton button)
{
    for (const ButtonMatch& match : kButtons) {
        if (match.button == button)
            return match.id;
    }
    return IDCANCEL;   // closed without a button
}

QMessageBox::Icon IconOf(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// True when window is a parent, at any remove, of owner (a dialog it opened).
bool OwnsWindow(const QWidget* window, const QWidget* owner)
{
    for (const QWidget* parent = owner ? owner->parentWidget() : nullptr; parent; parent = parent->parentWidget())
        if (parent == window)
            return true;
    return false;
}

// While a box is up, the shown windows that stay on top of the others (the
// start-up splash) step aside, and come back when it closes. Before the main
// window is there (a damaged route named at start-up, the loader's
// messages) a box opened under the splash and the program looked hung while
// it waited for an answer no one could see; raised over it by the window
// manager, the box stayed unpainted. A window on top that owns the box's
// owner (the splash under its account dialogs) stays: the box stands over
// its owner anyway, and the window shown again would cover the owner.
class CWindowsOnTopAside {
public:
    explicit CWindowsOnTopAside(const QWidget* owner)
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
                !OwnsWindow(window, owner)) {
                window->hide();
                m_hidden.emplace_back(window);
            }
        }
    }
    ~CWindowsOnTopAside()
    {
        for (const QPointer<QWidget>& window : m_hidden) {
            if (window)
                window->show();
        }
    }
    CWindowsOnTopAside(const CWindowsOnTopAside&) = delete;
    CWindowsOnTopAside& operator=(const CWindowsOnTopAside&) = delete;

    bool IsAside(const QWidget* window) const
    {
        return std::any_of(m_hidden.begin(), m_hidden.end(),
                           [window](const QPointer<QWidget>& hidden) { return hidden == window; });
    }

private:
    std::vector<QPointer<QWidget>> m_hidden;
};

int ShowHere(const std::string& text, const std::string& caption, UINT type)
{
    // Just after another box closed no window may be active yet; the modal
    // dialog that asks is the owner then.
    QWidget* owner = QApplication::activeWindow();
    if (!owner)
        owner = QApplication::activeModalWidget();
    const CWindowsOnTopAside aside(owner);
    QMessageBox box(IconOf(type), ToQString(caption), ToQString(text), QMessageBox::NoButton,
                    aside.IsAside(owner) ? nullptr : owner);
    for (const int id : MessageBoxButtons(type))
        box.addButton(StandardButtonOf(id));
    box.setDefaultButton(StandardButtonOf(MessageBoxDefaultButton(type)));
    box.exec();
    return IdOf(box.standardButton(box.clickedButton()));
}

} // namespace

int CQtMessageBox::Show(const std::string& text, const std::string& caption, UINT type)
{
    int answer = 0;
    RunOnGuiThread([&] { answer = ShowHere(text, caption, type); });
    return answer;
}
