#include "AptDiagramList.h"

#include "ChartFileReader.h"
#include "ChartImageBlock.h"
#include "ChartText.h"
#include "SecureFile.h"

#include <algorithm>

namespace {

// An entry's version word, its name's length and zero byte, its offset.
constexpr std::uint64_t kMinEntryBytes = 13;

} // namespace

bool CAptDiagramList::LoadIndex(const std::string& folder)
{
    m_strFolder = folder;
    m_entries.clear();
    try {
        CSecureFile file;
        file.OpenDataFile(folder + "Diagrams\\Diagrams.SEI", 1, 0);
        CChartFileReader reader(file);
        reader.ReadInt32();   // format words, 1 and 2
        reader.ReadInt32();
        const std::int32_t count = reader.ReadCount(kMinEntryBytes);
        std::vector<SEntry> entries(static_cast<std::size_t>(count));
        for (SEntry& entry : entries) {
            reader.ReadInt32();   // the entry's version
            entry.name = reader.ReadString();
            entry.offset = reader.ReadInt32();
        }
        m_entries = std::move(entries);
    } catch (const CFileException&) {
        return false;
    }
    return true;
}

CGDImage* CAptDiagramList::LoadDiagramImage(const std::string& ident) const
{
    const std::string key = UpperText(ident);
    const auto found = std::find_if(m_entries.rbegin(), m_entries.rend(),
                                    [&](const SEntry& entry) { return entry.name == key; });
    if (found == m_entries.rend())
        return nullptr;
    return LoadDataFileImage(m_strFolder + "Diagrams\\Diagrams.SED", found->offset);
}
