/*
 * Gives a dialog pane and a window pane the same content, a centred label with the class name,
 * which is also set as the accessible name.
 */
#include "PlaceholderPanes.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

void ShowName(QWidget* pane, const char* className)
{
    pane->setAccessibleName(QString::fromLatin1(className));
    auto* label = new QLabel(QString::fromLatin1(className), pane);
    label->setAlignment(Qt::AlignCenter);
    // A layout built on the pane installs itself there, so the label follows the pane's size.
    auto* layout = new QVBoxLayout(pane);
    layout->addWidget(label);
}

} // namespace

CPlaceholderDialog::CPlaceholderDialog(const char* className, UINT templateId, QWidget* parent)
    : CSplitDialog(templateId, parent)
{
    ShowName(this, className);
}

CPlaceholderWnd::CPlaceholderWnd(const char* className)
{
    ShowName(this, className);
}
