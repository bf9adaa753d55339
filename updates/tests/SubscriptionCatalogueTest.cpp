// The catalogue's records and lists: the "SubscriptionData" document, merges
// of products and items, the working list's order and the state names.

#include "AllowedItemsList.h"
#include "DownloadServer.h"
#include "DownloadServerList.h"
#include "ItemStatus.h"
#include "SubscriptionItem.h"
#include "SubscriptionProduct.h"
#include "SubscriptionProductList.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <gtest/gtest.h>

namespace {

// Checks the catalogue's records in memory: products and items read from a document, written out
// and read back, and merged on a second read, then the working list, the server list and the names
// of the states. The text here is a template whose %REV% marker is filled in for each read, so two
// reads can differ in the revision alone. It holds one full item and one empty element, which
// shows what missing fields become. The lists work on raw pointers, so a test that fills one
// empties it again with DeleteAll.
const char* const kProducts = R"(<ActiveSubscriptions>
<SubscriptionProduct ID="7" Name="Terrain"><ExpirationDate>2027:01:01</ExpirationDate>
<DownloadContents>
<SubscriptionItem ID="500" FileType="1" DataType="wx" Name="Weather" Filename="wx.bin" InstallPath="US\Wx" Priority="3" Limited="1">
<ID>500</ID><RevisionNum>%REV%</RevisionNum><DownloadPath>items/wx</DownloadPath><StartCycle>2611</StartCycle>
<EndDate>2026:12:31</EndDate><FileSize>5000000000</FileSize><ExtractedSize>12</ExtractedSize><NumberFiles>4</NumberFiles>
<Checksum>abc</Checksum><Status>9</Status><UpdateLocation>1</UpdateLocation></SubscriptionItem>
<SubscriptionItem/>
</DownloadContents></SubscriptionProduct>
</ActiveSubscriptions>)";

std::string Products(const std::string& revision)
{
    std::string text = kProducts;
    // The 5 is the length of the marker, and only its first occurrence is replaced. Without the
    // marker in the text, find gives npos and replace throws.
    text.replace(text.find("%REV%"), 5, revision);
    return text;
}

class SubscriptionCatalogue : public ::testing::Test {
protected:
    void TearDown() override { products.DeleteAll(); }

    // A second call reads into the same list and so merges, which the merge test relies on. The
    // parser is gone when this returns, so the records must not depend on it.
    void Read(const std::string& text)
    {
        CXercesXMLParser parser;
        ASSERT_EQ(parser.SetDoc(text), 1);
        products.ReadXml(&parser, parser.FindChildNode("ActiveSubscriptions", parser.GetRootNode()));
    }
    // Looks in the first product only, which must exist. It fetches the item anew each time, so no
    // reference from before a second read is used after it.
    CSubscriptionItem& Item(int index) { return *products.GetProduct(0)->m_downloadContents.GetItem(index); }

    CSubscriptionProductList products;
};

TEST_F(SubscriptionCatalogue, ReadsEveryFieldAndTheDocumentDefaults)
{
    Read(Products("3"));
    ASSERT_EQ(products.GetSize(), 1);
    EXPECT_EQ(products.GetProduct(0)->m_strExpirationDate, "2027:01:01");
    const CSubscriptionItem& item = Item(0);
    // Comes from the enclosing product's ID attribute; the item element itself does not state it.
    EXPECT_EQ(item.m_nProductID, 7);
    EXPECT_EQ(item.m_strInstallPath, "US\\Wx");
    EXPECT_EQ(item.m_nPriority, 3);
    EXPECT_EQ(item.m_nRevisionNum, 3);
    EXPECT_EQ(item.m_nFileSize, 5000000000LL);   // past 32 bits
    // On a first read the state is taken from the document. A later read keeps the state already
    // in memory.
    EXPECT_EQ(item.GetStatus(), 9);
    EXPECT_EQ(item.m_nUpdateLocation, 1);

    // The empty element. Its missing numbers read as -1, but the limit reads as 0.
    const CSubscriptionItem& bare = Item(1);
    for (const int field : {bare.m_nID, bare.m_nFileType, bare.m_nPriority, bare.m_nCatalogueID, bare.m_nRevisionNum,
                            bare.m_nNumberFiles, bare.GetStatus()})
        EXPECT_EQ(field, -1);
    EXPECT_EQ(bare.m_nFileSize, -1);
    EXPECT_EQ(bare.m_nLimited, 0);
    // A record made without a document starts with other values, priority 10 and limit -1, so
    // reading an empty element is not the same as constructing an item.
    const CSubscriptionItem plain;
    EXPECT_EQ(plain.m_nPriority, 10);
    EXPECT_EQ(plain.m_nLimited, -1);
}

TEST_F(SubscriptionCatalogue, WritesWhatItReads)
{
    Read(Products("3"));
    CXMLOutFile writer("ActiveSubscriptions");
    products.WriteXml(&writer, writer.AddRootElem());
    // A second list, so the values checked below can only have come through the written text.
    CSubscriptionProductList again;
    CXercesXMLParser parser;
    ASSERT_EQ(parser.SetDoc(writer.GetText()), 1);
    again.ReadXml(&parser, parser.FindChildNode("ActiveSubscriptions", parser.GetRootNode()));
    ASSERT_EQ(again.GetSize(), 1);
    const CSubscriptionItem& item = *again.GetProduct(0)->m_downloadContents.GetItem(0);
    EXPECT_EQ(item.m_nFileSize, 5000000000LL);
    EXPECT_EQ(item.m_strChecksum, "abc");
    EXPECT_EQ(item.m_strEndDate, "2026:12:31");
    EXPECT_EQ(item.GetStatus(), 9);
    again.DeleteAll();
}

TEST_F(SubscriptionCatalogue, ReadingAgainMergesProductsAndKeepsStates)
{
    Read(Products("3"));
    // Differs from the 9 in the document, so the check below can tell a kept state from one read
    // again.
    Item(0).SetStatus(ItemStatus::kCurrent);
    Read(Products("4"));
    ASSERT_EQ(products.GetSize(), 1);
    // Still two: the element without an ID is not added a second time either.
    ASSERT_EQ(products.GetProduct(0)->m_downloadContents.GetSize(), 2);
    EXPECT_EQ(Item(0).m_nRevisionNum, 4);
    EXPECT_EQ(Item(0).GetStatus(), ItemStatus::kCurrent);
}

TEST(SubscriptionWorkingList, KeepsPriorityOrderAndMergesOnlyNewerRevisions)
{
    CAllowedItemsList list;
    // Items are handed to the list as raw pointers, and the test deletes none of them itself.
    const auto make = [](int id, int priority, int revision, int status) {
        auto* item = new CSubscriptionItem;
        item->m_nID = id;
        item->m_nPriority = priority;
        item->m_nRevisionNum = revision;
        item->SetStatus(status);
        return item;
    };
    list.AddOrMerge(make(1, 10, 1, 2));
    list.AddOrMerge(make(2, 10, 1, 2));
    // The lower number goes first, so item 3 with priority 5 passes the two with 10. Those keep
    // the order in which they were added, which gives 3, 1, 2.
    list.AddOrMerge(make(3, 5, 1, 2));
    ASSERT_EQ(list.GetSize(), 3);
    EXPECT_EQ(list.GetItem(0)->m_nID, 3);
    EXPECT_EQ(list.GetItem(1)->m_nID, 1);
    EXPECT_EQ(list.GetItem(2)->m_nID, 2);

    list.AddOrMerge(make(1, 10, 1, 9));   // same revision: nothing changes
    EXPECT_EQ(list.FindById(1)->GetStatus(), 2);
    // Revision 2 is newer than 1, so the incoming state 9 replaces the 2. The product list differs
    // here: its merge takes the revision but keeps the state.
    list.AddOrMerge(make(1, 10, 2, 9));
    EXPECT_EQ(list.FindById(1)->GetStatus(), 9);
    EXPECT_EQ(list.FindById(1)->m_nRevisionNum, 2);
    EXPECT_EQ(list.GetSize(), 3);
    list.DeleteAll();
}

TEST(SubscriptionServers, RepeatedAddressKeepsOneServerWithTheLaterPreference)
{
    CDownloadServerList servers;
    auto* first = new CDownloadServer("http://a.example");
    servers.AddServer(first);
    CXercesXMLParser parser;
    ASSERT_EQ(parser.SetDoc(R"(<S><DownloadServer Preference="4"/></S>)"), 1);
    // This element has no address and is used only as the source of the preference 4.
    auto* later = new CDownloadServer(&parser, parser.FindChildNode("DownloadServer", parser.FindChildNode("S", parser.GetRootNode())));
    EXPECT_EQ(later->GetPreference(), 4);
    auto* same = new CDownloadServer("http://a.example");
    same->CopyPreference(*later);
    // The address is in the list already, so the count stays at 1 and the listed server takes over
    // the preference.
    servers.AddServer(same);
    ASSERT_EQ(servers.GetSize(), 1);
    EXPECT_EQ(servers.GetServer(0)->GetPreference(), 4);
    EXPECT_EQ(servers.FindByUrl("http://A.example"), nullptr);   // case matters
    // Never added to the list, so DeleteAll does not reach it and the test has to free it.
    delete later;
    servers.DeleteAll();
}

TEST(SubscriptionServers, ServerWithoutAddressIsLeftOut)
{
    CDownloadServerList servers;
    servers.AddServer(new CDownloadServer("http://old.example"));
    CXercesXMLParser parser;
    ASSERT_EQ(parser.SetDoc(R"(<DownloadServers><DownloadServer Preference="1"></DownloadServer></DownloadServers>)"), 1);
    // Reading servers replaces the list, while reading products merges into it.
    servers.ReadXml(&parser, parser.FindChildNode("DownloadServers", parser.GetRootNode()));
    EXPECT_EQ(servers.GetSize(), 0);   // replaced, and the empty address dropped
}

TEST(SubscriptionStatusNames, NameEveryStateAndTheOffer)
{
    // 5 and 19 share one name. Numbers without a state, such as 10 and 30, give "Unknown", which
    // is not the "Unknown Error" of -1.
    const std::pair<int, const char*> names[] = {
        {-1, "Unknown Error"}, {0, "Not Installed"}, {2, "Current"}, {5, "Downloading"}, {19, "Downloading"},
        {9, "Update Ready"},   {21, "Extract Error"}, {30, "Unknown"}, {10, "Unknown"}, {16, "Extract Pending"},
    };
    for (const auto& [status, name] : names)
        EXPECT_EQ(GetItemStatusName(status, 0), name) << status;
    // The second argument marks an offered update. It replaces the names of states 2 and 0, but a
    // set that is ready to install keeps its own.
    EXPECT_EQ(GetItemStatusName(2, 1), "Update Available");
    EXPECT_EQ(GetItemStatusName(0, 1), "Update Available");
    EXPECT_EQ(GetItemStatusName(9, 1), "Update Ready");
}

} // namespace
