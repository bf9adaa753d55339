/*
 * Reads a subscription product from XML, writes it back, and folds a second copy of it into this
 * one. Writing, merging and destruction take the object's lock; the constructor takes none. The
 * product owns its items, so its destructor deletes whatever the item list still holds.
 */
#include "SubscriptionProduct.h"

#include "SubscriptionItem.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

CSubscriptionProduct::CSubscriptionProduct(CXercesXMLParser* parser, CMarkupNode* node)
{
    m_nID = parser->GetAttribInt("ID", node, -1);
    m_strName = parser->GetAttribString("Name", node);
    m_strExpirationDate = parser->GetChildString("ExpirationDate", node, "");
    if (CMarkupNode* contents = parser->FindChildNode("DownloadContents", node))
        m_downloadContents.ReadXml(parser, contents, m_nID);
}

CSubscriptionProduct::~CSubscriptionProduct()
{
    const CSingleLock lock = ScopedLock();
    m_downloadContents.DeleteAll();
}

void CSubscriptionProduct::WriteXml(CXMLOutFile* writer, CMarkupNode* node)
{
    const CSingleLock lock = ScopedLock();
    writer->SetAttribInt("ID", m_nID, node);
    writer->SetAttribString("Name", m_strName, node);
    writer->AddChildString(node, "ExpirationDate", m_strExpirationDate);
    m_downloadContents.WriteXml(writer, writer->AddChildElem("DownloadContents", node));
}

void CSubscriptionProduct::MergeFrom(CSubscriptionProduct& other)
{
    const CSingleLock lock = ScopedLock();
    m_strName = other.m_strName;
    m_strExpirationDate = other.m_strExpirationDate;
    for (int i = 0; i < other.m_downloadContents.GetSize(); ++i)
        m_downloadContents.MergeItem(other.m_downloadContents.GetItem(i));
    // The items now belong to this product. Other must let go of them, or its destructor's
    // DeleteAll would reach them too.
    other.m_downloadContents.RemoveAll();
}
