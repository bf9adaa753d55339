#pragma once
// A growable array of CObject pointers. It never deletes what it points to.

#include "Object.h"

#include <vector>

class CObArray : public CObject {
    DECLARE_SERIAL(CObArray)
public:
    CObArray() = default;

    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_items.empty(); }

    // Element access; an index outside 0 .. count - 1 throws CInvalidArgException.
    CObject* GetAt(int index) const;
    void SetAt(int index, CObject* item);
    CObject* operator[](int index) const { return GetAt(index); }

    // Appends and returns the new index.
    int Add(CObject* item);
    // Inserts count copies of item at index (0 .. count; count appends).
    void InsertAt(int index, CObject* item, int count = 1);
    void RemoveAt(int index, int count = 1);
    void RemoveAll() { m_items.clear(); }
    void SetSize(int newSize) { m_items.resize(newSize < 0 ? 0 : newSize, nullptr); }

    CObject** GetData() { return m_items.data(); }
    CObject* const* GetData() const { return m_items.data(); }

    // The count, then each element written as an object with its class.
    void Serialize(CArchive& ar) override;

private:
    void CheckIndex(int index, int limit) const;

    std::vector<CObject*> m_items;
};
