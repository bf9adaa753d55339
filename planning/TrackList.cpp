#include "TrackList.h"

#include "Track.h"

#include "AtomicFile.h"
#include "File.h"
#include "Path.h"

CTrackList* g_pTrackList = nullptr;

namespace {

// A track line is about sixty characters; anything much longer is not one
// and is dropped rather than gathered without bound.
constexpr std::size_t kLongestLine = 4096;

} // namespace

CTrackList::~CTrackList()
{
    DeleteAll();
}

CTrack* CTrackList::GetTrack(int index) const
{
    return static_cast<CTrack*>(GetAt(index));
}

std::string CTrackList::MakeRecordingPath(const std::string& documentFolder, std::time_t startTime)
{
    std::tm local{};
    localtime_r(&startTime, &local);
    char name[32];
    std::strftime(name, sizeof name, "%Y%m%d%H%M%S.trk", &local);
    return NativePath(JoinPath(documentFolder, std::string("Tracks\\") + name));
}

void CTrackList::Clear()
{
    DeleteAll();
    m_nWrittenCount = 0;
}

void CTrackList::StartRecording(const std::string& path)
{
    Clear();
    m_strFileName = path;
}

bool CTrackList::RecordFix(CTrack* fix)
{
    if (!IsEmpty() && fix->IsSame(*GetTrack(GetUpperBound()))) {
        delete fix;
        return false;
    }
    Add(fix);
    return true;
}

void CTrackList::Load(const std::string& path)
{
    Clear();
    m_strFileName = path;
    const auto addLine = [this](std::string& line) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        auto* fix = new CTrack;
        if (fix->ParseLine(line))
            Add(fix);
        else
            delete fix;
        line.clear();
    };
    try {
        CFile file(path, CFile::modeRead);
        std::string line;
        bool overlong = false;
        char buffer[65536];
        while (const unsigned count = file.Read(buffer, sizeof buffer)) {
            for (unsigned i = 0; i < count; ++i) {
                if (buffer[i] == '\n') {
                    if (!overlong)
                        addLine(line);
                    line.clear();
                    overlong = false;
                } else if (line.size() < kLongestLine) {
                    line += buffer[i];
                } else {
                    overlong = true;
                }
            }
        }
        if (!overlong && !line.empty())
            addLine(line);
    } catch (const CFileException&) {
        // an unreadable file: keep what was read
    }
    m_nWrittenCount = GetSize();
}

void CTrackList::AppendToFile(const std::string& path)
{
    std::string text;
    for (int i = m_nWrittenCount; i < GetSize(); ++i) {
        std::string line = GetTrack(i)->FormatLine();
        line.insert(line.size() - 1, 1, '\r');   // track files keep DOS line ends
        text += line;
    }
    // The file is written again whole beside the old one and renamed over
    // it: a kill or a full disk mid-append leaves the old file, never a fix
    // cut short that a reader would take for a whole one.
    std::string whole;
    try {
        CFile old(path, CFile::modeRead);
        if (text.empty())
            return;   // nothing new, and the file is there
        char buffer[65536];
        while (const unsigned count = old.Read(buffer, sizeof buffer))
            whole.append(buffer, count);
    } catch (const CFileException& error) {
        if (error.m_cause != CFileException::fileNotFound)
            throw;   // a file that is there but cannot be read is not replaced
    }
    whole += text;
    CAtomicFile::WriteWhole(path, whole.data(), whole.size());
    m_nWrittenCount = GetSize();
}

void CTrackList::CloseFile()
{
    if (!IsEmpty())
        AppendToFile(m_strFileName);
    Clear();
}
