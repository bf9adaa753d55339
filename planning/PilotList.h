#pragma once
// The pilots who fly with the program, sorted by name, kept in
// "\Local\Pilots.DAT" below the data root and written whole again after
// every change. The file holds passwords, so it and every copy this list
// makes of it (the temporary file of a save, a damaged file set aside) are
// readable by the owner only.

#include "RecordFile.h"
#include "SortedList.h"

#include <string>

class CPilot;
class CRegistryProfile;

class CPilotList : public CSortedList {
public:
    static constexpr const char* kFileName = "\\Local\\Pilots.DAT";

    // Loads the file below folder. A missing file gives one empty pilot (id
    // 0). An unreadable or damaged one gives the pilots read before the damage
    // and the empty pilot; it is logged and set aside by the next Save
    // instead of being overwritten.
    explicit CPilotList(const std::string& folder);

    CPilot* GetPilot(int index) const;

    // By first name, middle initial and last name, case-sensitively.
    int Compare(CObject* newItem, CObject* element) override;

    // Replaces the file with the whole list. Throws CFileException when it
    // cannot be written; the list is unchanged.
    void Save();

    // The greatest id + 1; 0 for an empty list.
    int GetNextId() const;
    // The first pilot with that id, else the first pilot; null only when empty.
    CPilot* FindById(int id) const;

    // The current pilot at start-up, which becomes the current one: when the
    // list is empty, first adds "John Q." "Public" with the next id and stores
    // that id in the profile ("StartUp", "Pilot"); then the pilot of the
    // stored id (default 0).
    CPilot* GetStartUpPilot(CRegistryProfile& profile);

    // The pilot the program works for: DUATS log-ons, flight plans, reports.
    // Always a pilot of the list; null only when the list is empty.
    CPilot* GetCurrent() const;
    // A pilot of the list; any other pointer leaves the choice as it was.
    void SetCurrent(CPilot* pilot);
    // The index of the pilot, -1 when it is not in the list.
    int IndexOf(const CPilot* pilot) const;
    // Takes the pilot at index out of the list and deletes it. When it was
    // the current pilot, the first pilot left becomes current, as the next
    // start would choose. False for an index outside the list.
    bool DeleteAt(int index);

    // The damaged file found at loading, until a save set it aside.
    const std::string& GetDamagedFile() const { return m_file.GetDamagedFile(); }
    // Where a save kept a damaged file; empty when it kept none.
    const std::string& GetSetAsideFile() const { return m_file.GetSetAsideFile(); }

private:
    std::string m_strFolder;
    CRecordFile m_file;
    // Compared, never followed, unless it is still in the list.
    CPilot* m_pCurrent = nullptr;
};
