#include "SlotByName.h"

#include <QByteArray>
#include <QMetaMethod>
#include <QObject>

namespace {

int SlotIndex(const QObject& object, const char* name)
{
    return object.metaObject()->indexOfSlot(QByteArray(name).append("()").constData());
}

} // namespace

bool HasSlot(const QObject& object, const char* name)
{
    return SlotIndex(object, name) >= 0;
}

bool CallSlotIfThere(QObject& object, const char* name)
{
    const int index = SlotIndex(object, name);
    return index >= 0 && object.metaObject()->method(index).invoke(&object, Qt::DirectConnection);
}
