#pragma once
// The active subscription products, in document order; owns them.

#include "CoreThreadList.h"

class CMarkupNode;
class CSubscriptionProduct;
class CXMLOutFile;
class CXercesXMLParser;

class CSubscriptionProductList : public CCoreThreadList {
public:
    CSubscriptionProduct* GetProduct(int index) const;
    // Merges the "SubscriptionProduct" children into the list: a product
    // already held takes the new one's fields and items.
    void ReadXml(CXercesXMLParser* parser, CMarkupNode* node);
    void WriteXml(CXMLOutFile* writer, CMarkupNode* node);
};
