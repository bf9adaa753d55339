#pragma once
// The GPS track log: the fixes recorded while a receiver runs, appended once
// a minute to a track file of text lines (CRLF line ends), and a track file
// opened again for the maps and for replay. The main view owns the one log
// and drives the recording through StartRecording, RecordFix, AppendToFile
// and CloseFile.

#include "CoreList.h"

#include <ctime>
#include <string>

class CTrack;

class CTrackList : public CCoreList {
public:
    CTrackList() = default;
    // Deletes the fixes.
    ~CTrackList() override;

    CTrack* GetTrack(int index) const;
    const std::string& GetFileName() const { return m_strFileName; }
    int GetWrittenCount() const { return m_nWrittenCount; }

    // The file of a recording that starts at startTime: documentFolder +
    // "Tracks/" + the local time as "%Y%m%d%H%M%S.trk".
    static std::string MakeRecordingPath(const std::string& documentFolder, std::time_t startTime);

    // Begins a new recording into path: no fixes, nothing written yet.
    void StartRecording(const std::string& path);
    // Takes fix over: appended unless it is the same as the last fix (an
    // aircraft standing still), in which case it is deleted. True when appended.
    bool RecordFix(CTrack* fix);

    // Replaces the fixes by those of the file at path, which becomes the
    // log's file; lines of fewer than three fields are skipped. A file that
    // cannot be read gives the fixes read so far (none when it cannot be
    // opened), all counted as written.
    void Load(const std::string& path);
    // Appends the fixes not yet written to the file at path (made when
    // missing) through a temporary file renamed over it. Throws
    // CFileException when that fails; the file is then as it was and the
    // fixes stay unwritten, so the next append writes them again.
    void AppendToFile(const std::string& path);
    // Appends what is unwritten to the log's file, then empties the log.
    void CloseFile();

private:
    void Clear();

    std::string m_strFileName;
    int m_nWrittenCount = 0;   // fixes at the head of the list already in the file
};

// The one track log of the run, owned by the application; the maps draw it.
// Null when absent.
extern CTrackList* g_pTrackList;
