// Route files with pending DUATS commands, in the XML form or the older
// binary one: every command is read as a request with a text, a time zone and
// a product selection, the fields the briefing requests store, then the file
// is written back in the XML form as a save would.

#include "DUATSBase.h"
#include "DuatsPrefs.h"
#include "DuatsRequestKinds.h"
#include "DuatsRoute.h"
#include "EntireRouteList.h"
#include "FileNumbers.h"
#include "FuzzFolder.h"
#include "PendingList.h"
#include "RegistryProfile.h"
#include "SelectedWeatherList.h"
#include "TimeZone.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <fstream>

namespace {

// Stands in for the briefing requests by storing a text, a time zone and a product selection. Both
// Read methods and WriteXml have to cover the same three fields.
class CFuzzRequest : public CDUATSBase {
public:
    CFuzzRequest(int typeId, const SDuatsRequestFolders& folders, CRegistryProfile* profile) : m_nTypeId(typeId)
    {
        // Loaded in the constructor, so the products are in place before a Read method applies a
        // selection.
        m_products.LoadProducts(folders.applicationFolder, profile);
    }
    // Rebuilds the base's command text on each call and returns a reference to it. The text "FD"
    // with zone letter Z gives "FDZ".
    std::string& GetCommandLine() override { return m_strCommandText = m_strText + m_zone.GetZoneLetter(); }
    int GetTypeId() const override { return m_nTypeId; }
    bool ReadBinary(CFile& file) override
    {
        std::int32_t version = 0;
        // The order is the file's own layout. The chain stops at the first part that cannot be
        // read and returns false. The version is read only to move past it.
        return ReadFileInt32(file, version) && ReadString(file, m_strText) && m_zone.ReadBinary(file) &&
               m_products.ReadBinary(file);
    }
    void ReadXml(CXercesXMLParser& parser, CMarkupNode* node) override
    {
        m_strText = parser.GetChildString("Text", node, "");
        m_zone.ReadXml(parser, node);
        m_products.ReadXml(parser, parser.FindChildNode("Selected", node));
    }
    void WriteXml(CXMLOutFile& writer, CMarkupNode* node) const override
    {
        writer.AddChildString(node, "Text", m_strText);
        m_zone.WriteXml(writer, node);
        // The selection gets a child element of its own, while the zone writes into the request's
        // node. ReadXml looks for the same names, "Text" and "Selected", so change them together.
        m_products.WriteXml(writer, writer.AddChildElem("Selected", node));
    }

private:
    int m_nTypeId;
    std::string m_strText;
    CTimeZone m_zone;
    CSelectedWeatherList m_products;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& folder = FuzzFolder();
    // Static because the registered function below keeps using its address on later inputs.
    static CRegistryProfile profile(folder + "/profile.ini");
    static const CDuatsPrefs prefs;
    // Runs on the first input only. The product file has to exist before a route is loaded, since
    // each request reads it when constructed.
    static const bool ready = [&] {
        // One product per line, with a tab between its name and its code.
        const std::string products = "Winds aloft\tFD\nSurface observations\tMETAR\nForecasts\tFT\n";
        WriteFuzzFile("app/Services/DUATS/Graphics/abb.txt", reinterpret_cast<const unsigned char*>(products.data()),
                      products.size());
        CDuatsRequestKinds::Register(CDuatsRequestKinds::kAnyOtherKind,
                                     [](int typeId, const SDuatsRequestFolders& folders) {
                                         return new CFuzzRequest(typeId, folders, &profile);
                                     });
        return true;
    }();
    (void)ready;
    WriteFuzzFile("route.dts", data, size);
    // The trip and the pending list are declared before the route that points to them, so they are
    // destroyed after it.
    CEntireRouteList trip(profile, nullptr);
    CPendingList pending;
    CDuatsRoute route(&trip, &pending);
    // The "/app/" folder is the one the product file was written under, so the requests made
    // during loading find it. Any result other than Read ends this input.
    if (route.Load(folder + "/route.dts", folder + "/app/", folder + "/", prefs) == CDuatsRoute::ELoad::Read) {
        volatile size_t sum = route.GetXmlText().size();
        // Command texts are built after the XML, from the requests that loading put in the pending
        // list.
        for (int i = 0; i < pending.GetSize(); ++i)
            sum = sum + pending.GetRequest(i)->GetCommandLine().size();
    }
    return 0;
}
