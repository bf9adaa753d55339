#include "AptDiagramList.h"

#include "ChartFileReader.h"
#include "ChartImageBlock.h"
#include "ChartText.h"
#include "SecureFile.h"

#include <algorithm>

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
        const std::int32_t count = reader.ReadInt32();
        if (count < 0)
            return false;
        // Each entry points into the image file on its own, so the entries
        // read whole before a cut or damaged one still give their airports.
        for (std::int32_t i = 0; i < count; ++i) {
            SEntry entry;
            reader.ReadInt32();   // the entry's version
            entry.name = reader.ReadString();
            entry.offset = reader.ReadInt32();
            m_entries.push_back(std::move(entry));
        }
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
