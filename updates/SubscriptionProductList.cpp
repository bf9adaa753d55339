/*
 * Loads products from XML into the list and writes them back in list order, holding the list's
 * lock for the whole pass.
 */
#include "SubscriptionProductList.h"

#include "SubscriptionProduct.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

CSubscriptionProduct* CSubscriptionProductList::GetProduct(int index) const
{
    return static_cast<CSubscriptionProduct*>(GetAt(index));
}

void CSubscriptionProductList::ReadXml(CXercesXMLParser* parser, CMarkupNode* node)
{
    CSingleLock* lock = Lock();
    for (CMarkupNode* child = parser->FindChildNode("SubscriptionProduct", node); child;
         child = parser->FindNextNode("SubscriptionProduct", child)) {
        auto* product = new CSubscriptionProduct(parser, child);
        // The search covers products added earlier in this same loop, so an ID that occurs twice
        // in one document ends up as one entry, at the place of the first.
        CSubscriptionProduct* held = nullptr;
        for (int i = 0; i < GetSize() && !held; ++i) {
            if (GetProduct(i)->IsSameProduct(*product))
                held = GetProduct(i);
        }
        if (held) {
            held->MergeFrom(*product);
            // MergeFrom has emptied its item list, so deleting the duplicate leaves the merged
            // items alone.
            delete product;
        } else {
            Add(product);
        }
    }
    Unlock(lock);
}

void CSubscriptionProductList::WriteXml(CXMLOutFile* writer, CMarkupNode* node)
{
    CSingleLock* lock = Lock();
    for (int i = 0; i < GetSize(); ++i)
        GetProduct(i)->WriteXml(writer, writer->AddChildElem("SubscriptionProduct", node));
    Unlock(lock);
}
