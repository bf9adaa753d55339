/*
 * Gives the directory tests a round trip: a region built in memory, or raw bytes, goes into the FG
 * folder of the scratch area, and a new region object reads it back. Files must be written before
 * Load is called. The outcome of the read lands in the shared member loaded, which a later Load
 * overwrites.
 */
#pragma once
// Directory regions written into a scratch folder and loaded back.

#include "DataFileWriter.h"
#include "DirectoryFileWriter.h"
#include "ScratchFolder.h"
#include "ZuriraZaruvData.h"

#include <memory>

class DirectoryFixture : public ScratchFolderTest {
protected:
    std::string Folder() const { return FolderAt("FG"); }

    void Write(const SDirectoryRegion& region) { WriteDirectoryRegion(Folder(), region); }
    void WriteContent(const std::string& fileName, const Bytes& content)
    {
        WriteDataFile(Folder() + fileName, content);
    }

    // The region is returned even when reading failed, so look at loaded before relying on its
    // contents.
    std::unique_ptr<CZuriraZaruvData> Load(const std::string& code)
    {
        auto region = std::make_unique<CZuriraZaruvData>();
        loaded = region->Load(Folder(), code);
        return region;
    }

    bool loaded = false;
};

inline SDirAirport Airport(std::int32_t key, const std::string& ident, const std::string& name,
                           const std::string& city, const std::string& state = "WA")
{
    SDirAirport airport;
    airport.key = key;
    airport.ident = ident;
    airport.name = name;
    airport.city = city;
    airport.state = state;
    return airport;
}
