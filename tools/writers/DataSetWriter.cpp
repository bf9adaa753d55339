#include "DataSetWriter.h"

#include "AirportDetailWriter.h"
#include "CatalogueWriter.h"
#include "DataFileWriter.h"
#include "HtmlBlockWriter.h"
#include "LayoutFileWriter.h"
#include "NavFileWriter.h"
#include "Path.h"
#include "XercesXMLParser.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

class CDataSetWriter {
public:
    CDataSetWriter(const std::string& descriptionPath, const std::string& outputRoot)
        : m_sourceFolder(fs::path(descriptionPath).parent_path().string())
        , m_outputRoot(outputRoot)
    {
    }

    bool Write(const std::string& descriptionPath)
    {
        if (!m_xml.LoadFile(descriptionPath))
            return Fail("cannot read " + descriptionPath + " " + m_xml.GetError());
        CMarkupNode* root = m_xml.FindChildNode("DataSet", m_xml.GetRootNode());
        if (!root)
            return Fail(descriptionPath + " has no DataSet element");
        CMarkupNode* catalogue = m_xml.FindChildNode("Catalogue", root);
        if (catalogue && !WriteCatalogueFile(catalogue))
            return false;
        for (CMarkupNode* node = m_xml.FindChildNode("AirportFile", root); node;
             node = m_xml.FindNextNode("AirportFile", node))
            if (!WriteAirportFile(node))
                return false;
        for (CMarkupNode* node = m_xml.FindChildNode("NavFile", root); node; node = m_xml.FindNextNode("NavFile", node))
            if (!WriteNavFile(node))
                return false;
        for (CMarkupNode* node = m_xml.FindChildNode("LayoutFile", root); node;
             node = m_xml.FindNextNode("LayoutFile", node))
            if (!WriteNavFile(node, true))
                return false;
        CMarkupNode* html = m_xml.FindChildNode("Html", root);
        return !html || WriteHtmlFile(html);
    }

    std::string m_error;

private:
    bool Fail(const std::string& error)
    {
        m_error = error;
        return false;
    }

    std::string Output(const std::string& relative) const
    {
        return JoinPath(m_outputRoot, relative);
    }

    std::string Source(const std::string& relative) const { return JoinPath(m_sourceFolder, relative); }

    static std::vector<std::int32_t> IdList(const std::string& text)
    {
        std::vector<std::int32_t> ids;
        std::istringstream in(text);
        for (std::string id; std::getline(in, id, ',');)
            if (!id.empty())
                ids.push_back(std::stoi(id));
        return ids;
    }

    bool WriteCatalogueFile(CMarkupNode* node)
    {
        for (CMarkupNode* file = m_xml.FindChildNode("File", node); file; file = m_xml.FindNextNode("File", file)) {
            SCatalogueFile record;
            record.fileId = m_xml.GetAttribInt("id", file, 0);
            record.fileType = m_xml.GetAttribInt("type", file, 0);
            record.priority = m_xml.GetAttribInt("priority", file, 0);
            record.number4 = m_xml.GetAttribInt("number4", file, 0);
            record.installFolder = m_xml.GetAttribString("folder", file);
            record.name = m_xml.GetAttribString("name", file);
            record.fileName = m_xml.GetAttribString("fileName", file);
            m_catalogue.files.push_back(record);
        }
        for (CMarkupNode* sub = m_xml.FindChildNode("Subscription", node); sub;
             sub = m_xml.FindNextNode("Subscription", sub)) {
            SCatalogueSubscription record;
            record.subscriptionId = m_xml.GetAttribInt("id", sub, 0);
            record.number2 = m_xml.GetAttribInt("number2", sub, 0);
            record.number3 = m_xml.GetAttribInt("number3", sub, 0);
            record.productNumber = m_xml.GetAttribInt("product", sub, 0);
            record.flags = m_xml.GetAttribInt("flags", sub, 0);
            record.exclusion = m_xml.GetAttribInt("exclusion", sub, 0);
            record.type = m_xml.GetAttribInt("type", sub, 0);
            record.name = m_xml.GetAttribString("name", sub);
            record.fileIds = IdList(m_xml.GetAttribString("files", sub));
            m_catalogue.subscriptions.push_back(record);
        }
        const std::string path = m_xml.GetAttribString("path", node);
        if (!WriteCatalogue(m_catalogue, Output(path)))
            return Fail("cannot write the catalogue " + path);
        return true;
    }

    bool ParseLayout(CMarkupNode* node, SNavFileLayout& layout)
    {
        for (CMarkupNode* f = m_xml.FindChildNode("Field", node); f; f = m_xml.FindNextNode("Field", f)) {
            SNavField field;
            const std::string type = m_xml.GetAttribString("type", f);
            if (type == "name")
                field.kind = SNavField::Kind::Name;
            else if (type == "int")
                field.kind = SNavField::Kind::Int;
            else if (type == "microdeg")
                field.kind = SNavField::Kind::MicroDegrees;
            else if (type == "real")
                field.kind = SNavField::Kind::Real;
            else if (type == "skip")
                field.kind = SNavField::Kind::Skip;
            else
                return Fail("unknown field type \"" + type + "\"");
            field.column = m_xml.GetAttribString("column", f);
            field.skipBytes = m_xml.GetAttribInt("bytes", f, 0);
            field.sortKey = m_xml.GetAttribInt("sort", f, 0) != 0;
            layout.fields.push_back(field);
        }
        return true;
    }

    const SCatalogueFile* CatalogueFile(std::int32_t id) const
    {
        for (const SCatalogueFile& file : m_catalogue.files)
            if (file.fileId == id)
                return &file;
        return nullptr;
    }

    // ownLayout: a file of one of the layouts of LayoutFileWriter.h rather
    // than of the fields listed.
    bool WriteNavFile(CMarkupNode* node, bool ownLayout = false)
    {
        const std::string fileName = m_xml.GetAttribString("file", node);
        const SCatalogueFile* entry = CatalogueFile(m_xml.GetAttribInt("id", node, -1));
        if (!entry)
            return Fail(fileName + ": its id has no catalogue entry");
        SNavFileLayout layout;
        if (!ownLayout && !ParseLayout(node, layout))
            return false;
        const int recordBytes = m_xml.GetAttribInt("recordBytes", node, -1);
        if (!ownLayout && layout.RecordBytes() != recordBytes)
            return Fail(fileName + ": fields make " + std::to_string(layout.RecordBytes()) + "-byte records, not " +
                        std::to_string(recordBytes));

        SCsvTable table;
        Bytes content;
        std::string error;
        const std::int32_t leading = m_xml.GetAttribInt("leading", node, 0);
        const std::int32_t cycle = m_xml.GetAttribInt("cycle", node, 1);
        if (!ReadCsvFile(Source(m_xml.GetAttribString("source", node)), table, error) ||
            !(ownLayout ? BuildLayoutFile(m_xml.GetAttribString("layout", node), table, leading, cycle, content, error)
                        : BuildIndexedNavFile(layout, table, leading, cycle, content, error)))
            return Fail(fileName + ": " + error);

        SContainerHeader header;
        const std::vector<std::int32_t> ids = IdList(m_xml.GetAttribString("ids", node));
        header.firstId = ids.size() > 0 ? ids[0] : 0;
        header.secondId = ids.size() > 1 ? ids[1] : 0;
        header.thirdId = ids.size() > 2 ? ids[2] : 0;
        header.name = m_xml.GetAttribString("name", node);
        WriteDataFile(Output(entry->installFolder + "\\" + fileName), content, header);
        return true;
    }

    // A file keyed by airport identifier; it goes to its own folder when the
    // element names one, else to the catalogue folder of its id.
    bool WriteAirportFile(CMarkupNode* node)
    {
        const std::string fileName = m_xml.GetAttribString("file", node);
        const SCatalogueFile* entry = CatalogueFile(m_xml.GetAttribInt("id", node, -1));
        if (!entry)
            return Fail(fileName + ": its id has no catalogue entry");
        std::string folder = m_xml.GetAttribString("folder", node);
        if (folder.empty())
            folder = entry->installFolder;

        SCsvTable table;
        Bytes content;
        std::string error;
        const std::string format = m_xml.GetAttribString("format", node);
        if (!ReadCsvFile(Source(m_xml.GetAttribString("source", node)), table, error) ||
            !BuildAirportDetailFile(format, table, m_xml.GetAttribInt("leading", node, 0),
                                    m_xml.GetAttribInt("cycle", node, 1), content, error))
            return Fail(fileName + ": " + error);
        WriteDataFile(Output(folder + "\\" + fileName), content, ContainerHeader(node));
        return true;
    }

    // The container header from the element's ids and name.
    SContainerHeader ContainerHeader(CMarkupNode* node)
    {
        SContainerHeader header;
        const std::vector<std::int32_t> ids = IdList(m_xml.GetAttribString("ids", node));
        header.firstId = ids.size() > 0 ? ids[0] : 0;
        header.secondId = ids.size() > 1 ? ids[1] : 0;
        header.thirdId = ids.size() > 2 ? ids[2] : 0;
        header.name = m_xml.GetAttribString("name", node);
        return header;
    }

    bool WriteHtmlFile(CMarkupNode* node)
    {
        std::vector<SHtmlBlockSource> blocks;
        for (CMarkupNode* b = m_xml.FindChildNode("Block", node); b; b = m_xml.FindNextNode("Block", b)) {
            const std::string source = Source(m_xml.GetAttribString("source", b));
            std::ifstream file(source, std::ios::binary);
            if (!file)
                return Fail("cannot read " + source);
            std::ostringstream text;
            text << file.rdbuf();
            blocks.push_back({m_xml.GetAttribString("name", b), text.str()});
        }
        WriteHtmlBlocks(blocks, Output(m_xml.GetAttribString("path", node)));
        return true;
    }

    std::string m_sourceFolder;
    std::string m_outputRoot;
    CXercesXMLParser m_xml;
    SCatalogue m_catalogue;
};

} // namespace

bool WriteDataSet(const std::string& descriptionPath, const std::string& outputRoot, std::string& error)
{
    CDataSetWriter writer(descriptionPath, outputRoot);
    try {
        if (writer.Write(descriptionPath))
            return true;
        error = writer.m_error;
    } catch (const std::exception& e) {
        error = e.what();
    }
    return false;
}
