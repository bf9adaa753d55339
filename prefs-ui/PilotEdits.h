#pragma once
// The pilots page's changes to the pilot list. Every change is written to the
// pilots file at once; the list stays sorted by name.

class CPilot;
class CPilotList;

class CPilotEdits {
public:
    explicit CPilotEdits(CPilotList& pilots) : m_pilots(pilots) {}

    // The new pilot, given the next id, takes its sorted place; the list
    // takes it over. Its index.
    int Add(CPilot* pilot);
    // After the pilot at index was renamed: moves it to its sorted place.
    // Its new index.
    int Resort(int index);
    // Deletes the pilot at index unless it is the last one; false when it was
    // kept. Deleting the current pilot makes another one current.
    bool Delete(int index);
    // The pilots file, rewritten whole; throws CFileException when it cannot be written.
    void Save();

private:
    CPilotList& m_pilots;
};
