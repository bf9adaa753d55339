#pragma once
// The directory data set: the regions whose data files could be read, in
// region-code order, and the searches over all of them.

#include "CoreList.h"
#include "OwningList.h"
#include "ZuriraZaruvData.h"

#include <memory>
#include <string>

class CRegionFolderListing;
class CSearchResultsList;

class CZuriraZaruvStateList : public COwningList<CZuriraZaruvData> {
public:
    // The regions the directory loads; Alaska and Hawaii are not among them.
    static const char* const kRegionCodes[49];

    void LoadAllStates(const std::string& folder);
    // Appends the region when its data file reads; a file the folder's
    // listing (when given) does not hold is missing.
    void LoadState(const std::string& folder, const std::string& code,
                   const CRegionFolderListing* listing = nullptr);

    std::unique_ptr<CSearchResultsList> SearchByFields(const std::string& ident, const std::string& name,
                                                       const std::string& city, const std::string& state) const;
    std::unique_ptr<CSearchResultsList> SearchByText(const std::string& text) const;
};

// The data set of the run: null until the main thread takes it over from the
// data loader.
extern CZuriraZaruvStateList* g_pZuriraZaruvData;
// Deletes the data set (and its regions); a null set is ignored.
void DeleteZuriraZaruvData();

// The searches of the run's data set; before it is there they find nothing.
std::unique_ptr<CSearchResultsList> SearchDirectoryByFields(const std::string& ident, const std::string& name,
                                                            const std::string& city, const std::string& state);
std::unique_ptr<CSearchResultsList> SearchDirectoryByText(const std::string& text);

// The folder of the directory files below a data root: the first folder of
// the directory's catalogue entry, then "US\FG\" (a data root without a
// catalogue entry for the directory gives "US\FG\" below the root).
std::string DirectoryFolder(const std::string& dataRoot, const std::string& catalogueFolder);
