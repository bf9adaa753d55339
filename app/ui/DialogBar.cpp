#include "DialogBar.h"

namespace {

// Dialog units of the dialogs' 8-point face: 4 to 6 pixels across, 8 to 13 down.
int DluToPixelsX(int dlu)
{
    return dlu * 6 / 4;
}

int DluToPixelsY(int dlu)
{
    return dlu * 13 / 8;
}

} // namespace

void CDialogBar::Create(QWidget* parent, UINT templateId, int widthDlu, int heightDlu)
{
    setParent(parent, Qt::Tool);
    m_nTemplateId = templateId;
    resize(DluToPixelsX(widthDlu), DluToPixelsY(heightDlu));
}

void CDialogBar::SetTitle(const char* title)
{
    setWindowTitle(QString::fromLatin1(title));
}

void CDialogBar::FloatAt(int x, int y)
{
    move(x, y);
}
