#include "CatalogueWriter.h"

#include "DataFileWriter.h"
#include "MemoryFile.h"

bool WriteCatalogue(const SCatalogue& catalogue, const std::string& path)
{
    CMemoryFile out(CMemoryFile::kPackedLimit);
    out.WriteInt(1);
    out.WriteInt(static_cast<std::int32_t>(catalogue.files.size()));
    for (const SCatalogueFile& file : catalogue.files) {
        out.WriteInt(file.fileId);
        out.WriteInt(file.fileType);
        out.WriteInt(file.priority);
        out.WriteInt(file.number4);
        out.WriteString(file.installFolder);
        out.WriteString(file.name);
        out.WriteString(file.fileName);
    }
    out.WriteInt(static_cast<std::int32_t>(catalogue.subscriptions.size()));
    for (const SCatalogueSubscription& sub : catalogue.subscriptions) {
        out.WriteInt(sub.subscriptionId);
        out.WriteInt(sub.number2);
        out.WriteInt(sub.number3);
        out.WriteInt(sub.productNumber);
        out.WriteInt(sub.flags);
        out.WriteInt(sub.exclusion);
        out.WriteInt(sub.type);
        out.WriteString(sub.name);
        out.WriteInt(static_cast<std::int32_t>(sub.fileIds.size()));
        for (std::int32_t id : sub.fileIds)
            out.WriteInt(id);
    }
    MakeParentFolder(path);
    return out.Save(path);
}
