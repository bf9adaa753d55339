#pragma once
// One active subscription product: its name, when it expires and the data
// items it delivers, which it owns.

#include "CoreThreadObject.h"
#include "SubscriptionItemList.h"

#include <string>

class CSubscriptionProduct : public CCoreThreadObject {
public:
    CSubscriptionProduct(CXercesXMLParser* parser, CMarkupNode* node);
    ~CSubscriptionProduct() override;
    CSubscriptionProduct(const CSubscriptionProduct&) = delete;
    CSubscriptionProduct& operator=(const CSubscriptionProduct&) = delete;

    void WriteXml(CXMLOutFile* writer, CMarkupNode* node);
    // Takes other's name, expiry date and items; other is left without items.
    void MergeFrom(CSubscriptionProduct& other);
    bool IsSameProduct(const CSubscriptionProduct& other) const { return m_nID == other.m_nID; }

    int m_nID = -1;
    std::string m_strName;
    std::string m_strExpirationDate;
    CSubscriptionItemList m_downloadContents;
};
