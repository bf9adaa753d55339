#include "QtMessageBox.h"

#include "GuiThread.h"
#include "QtText.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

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

// A shown window that stays on top of the others, such as the start-up
// splash; null when there is none.
QWidget* ShownWindowOnTop()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return window;
    }
    return nullptr;
}

int ShowHere(const std::string& text, const std::string& caption, UINT type)
{
    // Before the main window is there (a damaged route named at start-up,
    // the loader's messages) nothing is active, and a box without an owner
    // opened under the splash, which stays on top: the program looked hung
    // while it waited for an answer no one could see. The box belongs to
    // the window on top then, and stays on top itself while one is shown.
    QWidget* onTop = ShownWindowOnTop();
    QWidget* owner = QApplication::activeWindow();
    QMessageBox box(IconOf(type), ToQString(caption), ToQString(text), QMessageBox::NoButton,
                    owner ? owner : onTop);
    if (onTop)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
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
