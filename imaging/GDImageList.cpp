#include "GDImageList.h"

#include "File.h"
#include "FileValues.h"
#include "GDImage.h"
#include "GDImageListOb.h"

bool CGDImageList::ReadIndex(CFile& file)
{
    RemoveAll();
    std::int32_t count = 0;
    // Every entry takes at least its length field.
    if (!ReadFileInt32(file, count) || count < 0 || std::uint64_t(count) > RemainingFileBytes(file) / 4)
        return false;
    for (int i = 0; i < count; ++i) {
        auto* entry = new CGDImageListOb;
        if (!entry->ReadEntry(file)) {
            delete entry;
            DeleteAll();
            return false;
        }
        Add(entry);
    }
    return true;
}

int CGDImageList::AddIfAbsent(CGDImage* image)
{
    for (int i = 0; i < GetSize(); ++i) {
        const auto* listed = dynamic_cast<const CGDImage*>(GetAt(i));
        if (listed && listed->Equals(*image)) {
            delete image;
            return i;
        }
    }
    return Add(image);
}

void CGDImageList::WriteList(CFile& file) const
{
    WriteFileInt32(file, GetSize());
    for (int i = 0; i < GetSize(); ++i) {
        const auto* image = dynamic_cast<const CGDImage*>(GetAt(i));
        const ImageBytes block = image ? image->EncodeCompactReduced() : ImageBytes{};
        WriteFileInt32(file, static_cast<std::int32_t>(block.size()));
        if (!block.empty())
            file.Write(block.data(), static_cast<unsigned>(block.size()));
    }
}
