#include "ObArray.h"

#include "Archive.h"
#include "Exception.h"

IMPLEMENT_SERIAL(CObArray, CObject, 1)

void CObArray::CheckIndex(int index, int limit) const
{
    if (index < 0 || index >= limit)
        throw CInvalidArgException();
}

CObject* CObArray::GetAt(int index) const
{
    CheckIndex(index, GetSize());
    return m_items[index];
}

void CObArray::SetAt(int index, CObject* item)
{
    CheckIndex(index, GetSize());
    m_items[index] = item;
}

int CObArray::Add(CObject* item)
{
    m_items.push_back(item);
    return GetSize() - 1;
}

void CObArray::InsertAt(int index, CObject* item, int count)
{
    CheckIndex(index, GetSize() + 1);
    if (count > 0)
        m_items.insert(m_items.begin() + index, count, item);
}

void CObArray::RemoveAt(int index, int count)
{
    CheckIndex(index, GetSize());
    if (count < 0 || index + count > GetSize())
        throw CInvalidArgException();
    m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
}

void CObArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<std::uint32_t>(m_items.size()));
        for (CObject* item : m_items)
            ar.WriteObject(item);
        return;
    }
    std::uint32_t count = ar.ReadCount();
    m_items.clear();
    for (std::uint32_t i = 0; i < count; ++i)
        m_items.push_back(ar.ReadObject());
}
