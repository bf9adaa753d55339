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

int ShowHere(const std::string& text, const std::string& caption, UINT type)
{
    QMessageBox box(IconOf(type), ToQString(caption), ToQString(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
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
