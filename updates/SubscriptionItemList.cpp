/*
 * Keeps the owned items of one product, filling them from XML, merging, searching and writing them
 * back. ReadXml holds the list's lock while MergeItem and FindById take it again, so the lock must
 * allow the same thread to enter repeatedly. Where both locks are needed the list's comes first
 * and the item's second; the reverse order elsewhere could deadlock.
 */
#include "SubscriptionItemList.h"

#include "SubscriptionItem.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

CSubscriptionItem* CSubscriptionItemList::GetItem(int index) const
{
    return static_cast<CSubscriptionItem*>(GetAt(index));
}

void CSubscriptionItemList::ReadXml(CXercesXMLParser* parser, CMarkupNode* node, int productId)
{
    CSingleLock* lock = Lock();
    for (CMarkupNode* child = parser->FindChildNode("SubscriptionItem", node); child;
         child = parser->FindNextNode("SubscriptionItem", child))
        MergeItem(new CSubscriptionItem(parser, child, productId));
    Unlock(lock);
}

// The caller must not use item afterwards, because it may have been freed here.
void CSubscriptionItemList::MergeItem(CSubscriptionItem* item)
{
    CSingleLock* lock = Lock();
    if (CSubscriptionItem* held = FindById(item->m_nCatalogueID)) {
        held->CopyFrom(*item);
        delete item;
    } else {
        DeleteById(item->m_nID);
        Add(item);
    }
    Unlock(lock);
}

void CSubscriptionItemList::WriteXml(CXMLOutFile* writer, CMarkupNode* node)
{
    CSingleLock* lock = Lock();
    for (int i = 0; i < GetSize(); ++i)
        GetItem(i)->WriteXml(writer, writer->AddChildElem("SubscriptionItem", node));
    Unlock(lock);
}

// Returns the first match or null. The lock is gone by then, so the pointer holds only while
// nobody removes the item.
CSubscriptionItem* CSubscriptionItemList::FindById(int id)
{
    CSingleLock* lock = Lock();
    CSubscriptionItem* found = nullptr;
    for (int i = 0; i < GetSize() && !found; ++i) {
        if (GetItem(i)->m_nID == id)
            found = GetItem(i);
    }
    Unlock(lock);
    return found;
}

// Takes no lock, so the caller must hold it. Going backwards keeps RemoveAt from shifting an
// unvisited item into a place already passed.
void CSubscriptionItemList::DeleteById(int id)
{
    for (int i = GetSize() - 1; i >= 0; --i) {
        if (GetItem(i)->m_nID == id) {
            delete GetItem(i);
            RemoveAt(i);
        }
    }
}

void CSubscriptionItemList::WaitAllUnlocked()
{
    CSingleLock* lock = Lock();
    // The list stays locked throughout, so one busy item holds up everyone who needs the list.
    for (int i = 0; i < GetSize(); ++i)
        GetItem(i)->WaitUnlocked();
    Unlock(lock);
}
