/*
 * Builds combo boxes and fills them from plain strings.
 */
#include "SerialPortCombos.h"

#include "QtText.h"

#include <QComboBox>

void FillPortList(QComboBox& list, const std::vector<std::string>& ports)
{
    // Without this, a refill would append to the old ports.
    list.clear();
    for (const std::string& port : ports)
        list.addItem(ToQString(port));
}

QComboBox* MakeDropList(QWidget* parent, int id, const std::vector<const char*>& texts)
{
    auto* list = new QComboBox(parent);
    // Lets findChild locate the list by its number.
    list->setObjectName(QString::number(id));
    for (const char* text : texts)
        list->addItem(QString::fromLatin1(text));
    return list;
}
