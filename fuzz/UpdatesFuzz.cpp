// Data subscriptions: a downloaded ".bin" package unpacked into a scratch
// folder, and the "SubscriptionData" catalogue read into the product and
// server lists and written back. The first byte picks the reader.

#include "BinPackageExtractor.h"
#include "DownloadServerList.h"
#include "Exception.h"
#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "SubscriptionProductList.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <filesystem>

namespace {

void ReadPackage(const std::uint8_t* data, std::size_t size)
{
    const std::string& folder = FuzzFolder();
    WriteFuzzFile("package.bin", data, size);
    const std::string target = folder + "/pending/";
    std::filesystem::create_directories(target);
    CBinPackageExtractor extractor(target);
    try {
        extractor.Extract(folder + "/package.bin");
    } catch (const CException&) {
        // Bad packages and unreadable files are refused this way.
    }
    std::filesystem::remove_all(target);
}

void ReadCatalogue(const std::uint8_t* data, std::size_t size)
{
    CXercesXMLParser parser;
    parser.SetDoc(FuzzText(data, size));
    CMarkupNode* root = parser.FindChildNode("SubscriptionData", parser.GetRootNode());
    CSubscriptionProductList products;
    CDownloadServerList servers;
    if (CMarkupNode* node = parser.FindChildNode("ActiveSubscriptions", root)) {
        products.ReadXml(&parser, node);
        products.ReadXml(&parser, node);   // a second read merges into the first
    }
    if (CMarkupNode* node = parser.FindChildNode("DownloadServers", root))
        servers.ReadXml(&parser, node);
    CXMLOutFile writer("SubscriptionData");
    CMarkupNode* out = writer.AddRootElem();
    servers.WriteXml(&writer, writer.AddChildElem("DownloadServers", out));
    products.WriteXml(&writer, writer.AddChildElem("ActiveSubscriptions", out));
    products.DeleteAll();
    servers.DeleteAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] % 2 == 0)
        ReadPackage(data + 1, size - 1);
    else
        ReadCatalogue(data + 1, size - 1);
    return 0;
}
