#pragma once
// A plate book: the plates of one region, an index file ("<name>.HDR") and a
// page file ("<name>.DAT") in one folder. From version 6 on, the index also
// holds the edge strips that many pages share, and the page file only the
// middle of each page.

#include "GDImageList.h"
#include "Plate.h"

#include <memory>
#include <string>
#include <vector>

class CGDImage;

class CPlateBook {
public:
    CPlateBook() = default;
    ~CPlateBook();
    CPlateBook(const CPlateBook&) = delete;
    CPlateBook& operator=(const CPlateBook&) = delete;

    // Reads folder + name + ".HDR" (folder ends with a separator). False when
    // the index cannot be opened, is not a data file, or its plate records
    // are cut short or claim more than it holds; damaged edge strips after
    // complete records leave the book without them.
    bool Load(const std::string& folder, const std::string& name, bool lookupAirports);

    // Shared edge strip number index, owned by the caller. Throws
    // std::invalid_argument for an index the book does not hold, and
    // CFileException when the index file can no longer be read.
    CGDImage* LoadSideStrip(int index) const;
    // "Valid To: " and the last day of validity as mm/dd/yy; a date the index
    // does not give in full, or that is no calendar day, shows as
    // "Valid To: unknown".
    std::string GetValidToText() const;
    // True when the last day of validity is before the given calendar day; a
    // book whose date is unknown is not called expired (its text says unknown).
    bool IsExpiredOn(int year, int month, int day) const;

    const std::string& GetName() const { return m_strName; }
    const std::string& GetFolder() const { return m_strFolder; }
    const std::string& GetValidTo() const { return m_strValidTo; }
    std::string GetIndexFilePath() const { return m_strFolder + m_strName + ".HDR"; }
    std::string GetPageFilePath() const { return m_strFolder + m_strName + ".DAT"; }
    int GetSize() const { return static_cast<int>(m_plates.size()); }
    CPlate* GetAt(int index) const { return m_plates[static_cast<std::size_t>(index)].get(); }
    int GetSideStripCount() const { return m_sideStrips.GetSize(); }

private:
    std::string m_strName;
    std::string m_strFolder;
    std::string m_strValidTo;
    std::vector<std::unique_ptr<CPlate>> m_plates;
    CGDImageList m_sideStrips;
};
