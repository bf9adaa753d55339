#pragma once
// The items one subscription product delivers, in document order. The list
// owns its items: its owner empties it with DeleteAll.

#include "CoreThreadList.h"

class CMarkupNode;
class CSubscriptionItem;
class CXMLOutFile;
class CXercesXMLParser;

class CSubscriptionItemList : public CCoreThreadList {
public:
    CSubscriptionItem* GetItem(int index) const;
    // Merges the "SubscriptionItem" children of node: an item already held
    // under the new one's catalogue id takes its fields (keeping its state);
    // otherwise the new item replaces those of its id.
    void ReadXml(CXercesXMLParser* parser, CMarkupNode* node, int productId);
    void WriteXml(CXMLOutFile* writer, CMarkupNode* node);
    CSubscriptionItem* FindById(int id);
    // Merges item into the list as ReadXml does one element, taking it over.
    void MergeItem(CSubscriptionItem* item);
    void WaitAllUnlocked();

private:
    // The list owns its items, so the ones a newer item replaces are freed.
    void DeleteById(int id);
};
