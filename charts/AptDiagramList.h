#pragma once
// The airport diagrams: one index "Diagrams\Diagrams.SEI" naming each
// airport with where its drawing lies in "Diagrams\Diagrams.SED", both below
// a diagram folder. Read once on the loader thread; images on request.

#include <cstdint>
#include <string>
#include <vector>

class CGDImage;

class CAptDiagramList {
public:
    struct SEntry {
        std::string name;
        std::int32_t offset = -1;
    };

    // Reads folder + "Diagrams\Diagrams.SEI" (folder ends with a
    // separator), keeping the file's order. False when the index is missing,
    // not a data file, cut short or claims more entries than it holds; the
    // entries read whole before the damage are kept.
    bool LoadIndex(const std::string& folder);

    // The drawing of the airport (names compared in upper case), owned by
    // the caller; the later entry where the index names an airport twice;
    // null when none is listed. Throws CFileException when the image file
    // is missing, not a data file or damaged at the entry.
    CGDImage* LoadDiagramImage(const std::string& ident) const;

    int GetSize() const { return static_cast<int>(m_entries.size()); }
    const SEntry& GetAt(int index) const { return m_entries[static_cast<std::size_t>(index)]; }
    const std::string& GetFolder() const { return m_strFolder; }

private:
    std::vector<SEntry> m_entries;
    std::string m_strFolder;
};
