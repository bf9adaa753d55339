#pragma once
// Every aircraft profile of the documents' Aircraft folder, kept in the order
// of their display texts. Owns the profiles.

#include "SortedList.h"

#include <string>

class CAircraft;

class CAircraftList : public CSortedList {
public:
    // Reads every ".acft" file directly in documentsFolder's "Aircraft"
    // folder; files that do not read are left out.
    explicit CAircraftList(const std::string& documentsFolder);
    ~CAircraftList() override;
    CAircraftList(const CAircraftList&) = delete;
    CAircraftList& operator=(const CAircraftList&) = delete;

    // Orders by display text, case-sensitively.
    int Compare(CObject* newItem, CObject* element) override;

    CAircraft* GetAircraft(int index) const;
    // 1 when the file was read and its profile listed; 0 when a listed
    // profile has that path already (in any letter case) or the file does
    // not read.
    int AddFromFile(const std::string& path);
    // Removes and deletes the first profile with that path, in any case.
    void RemoveByFileName(const std::string& path);
    // The first profile with that path (in any case), that id, that
    // registration (in any case); null when there is none.
    CAircraft* FindByFileName(const std::string& path) const;
    CAircraft* FindById(int id) const;
    CAircraft* FindByRegistration(const std::string& registration) const;

private:
    int IndexOfFile(const std::string& path) const;
};
