#include "ProcessCommands.h"

#include "AppMessages.h"
#include "AtomicFile.h"
#include "CoreList.h"
#include "DUATSBase.h"
#include "DuatsCommandLine.h"
#include "DuatsLog.h"
#include "DuatsPrefs.h"
#include "DuatsSocket.h"
#include "File.h"
#include "IApplication.h"
#include "ProcessDUATCommand.h"
#include "ProcessList.h"
#include "TapiConnection.h"

#include <algorithm>
#include <cstdio>

namespace {

// Echoed secrets shorter than this are left alone: masking them would blot
// out ordinary words of the briefing.
constexpr size_t kMinMaskedSecret = 3;
constexpr size_t kCaptureDrop = CProcessCommands::kBufferSize / 4;

std::unique_ptr<IDuatsConnection> OpenConnection(const CDuatsPrefs& prefs)
{
    if (prefs.GetConnectionType() == 1) {
        auto modem = std::make_unique<CTapiConnection>();
        modem->ConnectDataModem(prefs);
        return modem;
    }
    return std::make_unique<CDuatsSocket>(prefs.GetIPAddress(), prefs.GetIPPort());
}

std::string BriefingFileName(const std::string& dataFolder, const ClockSource& clock)
{
    CRootTime now;
    now.SetToNow(clock);
    char name[64];
    std::snprintf(name, sizeof(name), "WeatherBriefings\\%04d%02d%02d%02d%02d%02d.txt", now.GetYear(),
                  now.GetMonth(), now.GetDay(), now.GetHour(), now.GetMinute(), now.GetSecond());
    return dataFolder + name;
}

// Stars over every whole secret in text from position from on.
void MaskIn(std::string& text, size_t from, const std::string& secret)
{
    if (secret.size() < kMinMaskedSecret)
        return;
    from = from >= secret.size() ? from - (secret.size() - 1) : 0;
    for (size_t at = text.find(secret, from); at != std::string::npos; at = text.find(secret, at + secret.size()))
        text.replace(at, secret.size(), secret.size(), '*');
}

} // namespace

CProcessCommands::CProcessCommands(const std::string& dataFolder, CCoreList* requests, const std::string& accessCode,
                                   const std::string& password, const CDuatsPrefs& prefs, ClockSource clock)
    : CProcessCommands(OpenConnection(prefs), dataFolder, requests, accessCode, password, prefs.GetClientCode(),
                       std::move(clock))
{
}

CProcessCommands::CProcessCommands(std::unique_ptr<IDuatsConnection> connection, const std::string& dataFolder,
                                   CCoreList* requests, const std::string& accessCode, const std::string& password,
                                   const std::string& clientCode, ClockSource clock)
    : m_pConnection(std::move(connection)),
      m_strBriefingFile(BriefingFileName(dataFolder, clock)),
      m_pRequests(requests),
      m_chunk(kReadChunk),
      m_strClientCode(clientCode),
      m_strAccessCode(accessCode),
      m_strPassword(password)
{
    m_received.reserve(kReadChunk);
}

CProcessCommands::~CProcessCommands()
{
    SafeDeleteList(m_pScript);
}

void CProcessCommands::AddStep(const std::string& prompt, const std::string& sendText, const std::string& statusText)
{
    m_pScript->Add(new CProcessDUATCommand(prompt, sendText, statusText));
}

void CProcessCommands::BuildLogOn(bool interactive)
{
    m_pScript = new CProcessList;
    m_strStatusText = "Connecting";
    AddStep("last name:", m_strClientCode + m_strAccessCode, "Sending Access Code");
    AddStep("password:", m_strPassword, "Sending Password");
    AddStep("RETURN", "", "");
    m_pScript->GetStep(2)->SetGoesInteractive(interactive);
}

void CProcessCommands::AddRequestSteps()
{
    for (int i = 0; m_pRequests && i < m_pRequests->GetSize(); ++i) {
        auto* request = static_cast<CDUATSBase*>(m_pRequests->GetAt(i));
        const std::string refusal = request->GetRefusal();
        if (!refusal.empty()) {
            // A stored request is checked again: one the host must not get stays unsent.
            m_refusals.push_back(request->GetName() + ": " + refusal);
            LogDuats(m_refusals.back());
            continue;
        }
        CProcessList* steps = request->BuildScript();
        m_firstSteps.push_back(m_pScript->GetSize());
        m_pScript->TakeStepsFrom(*steps);
        delete steps;
        m_sentRequests.push_back(request);
    }
    m_nRequestStepsEnd = m_pScript->GetSize();
}

void CProcessCommands::BuildBriefingScript()
{
    BuildLogOn(false);
    AddRequestSteps();
    AddStep("quit)", "#BYE\\Y", "Log Off");
    AddStep(kClosingPrompt, "", "Completed");
}

void CProcessCommands::BuildInteractiveScript()
{
    BuildLogOn(true);
    if (m_pConnection->IsModem())
        AddStep("Transaction number:", "", "Completed");
    AddStep(kClosingPrompt, "", "Completed");
}

void CProcessCommands::BuildRegistrationScript()
{
    m_bRegistration = true;
    m_pScript = new CProcessList;
    m_strStatusText = "Connecting";
    AddRequestSteps();
    AddStep(kClosingPrompt, "", "Completed");
}

bool CProcessCommands::ProcessInput()
{
    const long long receivedBefore = m_nReceivedTotal;
    ReadInput();
    m_nQuietTicks = m_nReceivedTotal == receivedBefore ? m_nQuietTicks + 1 : 0;
    Post(WM_APP_DUATS_STATUS, m_strStatusText);
    const int stepBefore = m_nCurrentStep;
    const bool done = PlayScript();
    // Prompts the host sent before it hung up still fire their steps, one a
    // tick; once none does, the session ends with the reason.
    const std::string failure = done || m_nCurrentStep != stepBefore ? std::string() : m_pConnection->GetFailure();
    if (!failure.empty()) {
        if (!m_bAborted)
            LogDuats(failure);
        m_strStatusText = failure;
        m_strConnectionFailure = failure;
        m_bAborted = true;
        Post(WM_APP_DUATS_STATUS, m_strStatusText);
    }
    return done;
}

bool CProcessCommands::PlayScript()
{
    if (m_bPicturePending && !m_bMarkerSeen) {
        if (MatchPrompt("%P")) {
            m_bMarkerSeen = true;
            m_bPictureMarker = true;
        } else if (MatchPrompt("%A")) {
            m_bMarkerSeen = true;
            SendText("\n");
        }
    }
    bool fired = false;
    for (int step = m_nCurrentStep; step < m_pScript->GetSize(); ++step) {
        // A command whose question the pilot answers waits until the host
        // waits: sent while the host still talks, the host's prompt still to
        // come would fire the script's next line as the answer.
        const CProcessDUATCommand* command = m_pScript->GetStep(step);
        const bool asksThePilot = command->GetGoesInteractive() && !command->GetSendText().empty();
        if (MatchPrompt(command->GetPrompt(), asksThePilot)) {
            FireStep(step);
            fired = true;
            break;
        }
        if (!m_pScript->GetStep(step)->IsOptional())
            break;
    }
    if (!fired)
        LeaveAbandonedRequest();
    // Over a modem the host's closing text is not awaited.
    const int steps = m_pScript->GetSize() - (m_pConnection->IsModem() ? 1 : 0);
    return m_nCurrentStep >= steps;
}

void CProcessCommands::LeaveAbandonedRequest()
{
    if (m_bInteractive || m_bRegistration || m_nQuietTicks < kPromptSettleTicks)
        return;
    const std::string prompt = kCommandPrompt;
    const size_t last = m_received.find_last_not_of(" \t\r\n");
    if (last == std::string::npos || last + 1 < prompt.size() ||
        m_received.compare(last + 1 - prompt.size(), prompt.size(), prompt) != 0)
        return;
    for (size_t i = 0; i < m_sentRequests.size(); ++i) {
        // Only once its command went: before, the host's prompt is the one awaited.
        const int next = AnswerEndStep(i);
        if (m_nCurrentStep <= m_firstSteps[i] || m_nCurrentStep >= next)
            continue;
        LogDuats("the host went back to its command prompt while " + m_sentRequests[i]->GetName() + " awaited \"" +
                 m_pScript->GetStep(m_nCurrentStep)->GetPrompt() + "\"; the session goes on without it");
        m_abandoned.resize(m_sentRequests.size(), false);
        m_abandoned[i] = true;
        m_nCurrentStep = next;
        m_nQuietTicks = 0;
        return;
    }
}

void CProcessCommands::FireStep(int index)
{
    CProcessDUATCommand* step = m_pScript->GetStep(index);
    if (CDUATSBase* handler = step->GetReplyHandler())
        handler->HandleReply(m_capture.c_str(), GetCaptureLength());
    m_bInteractive = step->GetGoesInteractive();
    m_bPicturePending = step->GetPictureFollows();
    m_bMarkerSeen = false;
    m_bPictureMarker = false;
    m_bPictureCut = false;
    // One step answers one prompt: a line break inside its text would answer
    // the host's next questions before they are asked.
    SendText(CDuatsCommandLine::OneLine(step->GetSendText()) + "\n");
    m_strPictureFile = step->GetPictureFile();
    m_strStatusText = step->GetStatusText();
    m_nCurrentStep = index + 1;
    m_textAtStep.resize(static_cast<size_t>(m_pScript->GetSize()), std::string::npos);
    m_textAtStep[static_cast<size_t>(index)] = m_sessionText.size();
}

bool CProcessCommands::IsConnecting() const
{
    return m_pConnection->IsConnecting();
}

void CProcessCommands::SendText(const std::string& text)
{
    m_pConnection->WriteBytes(text.data(), static_cast<int>(text.size()));
    m_nSentTotal += static_cast<long long>(text.size());
}

void CProcessCommands::Abort(const std::string& reason)
{
    if (!m_bAborted)
        LogDuats(reason);
    m_bAborted = true;
    m_strAbortReason = reason;
}

void CProcessCommands::ReadInput()
{
    for (;;) {
        const int count = m_pConnection->ReadBytes(m_chunk.data(), kReadChunk);
        if (count <= 0)
            break;
        Receive(m_chunk.data(), count);
        if (count < kReadChunk)
            break;
    }
    MaskSecrets();
}

void CProcessCommands::Receive(const char* bytes, int count)
{
    m_received.append(bytes, static_cast<size_t>(count));
    m_nReceivedTotal += count;
    if (m_received.size() >= kBufferSize) {
        // A host that sends this much without a prompt we await has lost us;
        // its oldest bytes go so the newest can still match.
        if (!m_bReceiveDropLogged)
            LogDuats("the host sent more than the receive buffer holds without a prompt; the oldest bytes are dropped");
        m_bReceiveDropLogged = true;
        const size_t drop = m_received.size() - (kBufferSize - 1);
        // Bytes before a chart would have gone to the session text at the
        // next prompt, so they go there now; a chart that loses its start
        // (or its marker) is not kept, and the pilot is told.
        const bool chartGoes = m_bPicturePending && (m_bMarkerSeen ? m_bPictureMarker
                                                                   : m_received.find("%P") < drop);
        if (chartGoes && !m_bPictureCut) {
            LogDuats("the chart " + m_strPictureFile + ".PNG is larger than the session can take; it is not kept");
            m_refusals.push_back(m_strStatusText + ": the chart is larger than the session can take and was not kept");
            m_bPictureCut = true;
        }
        if (!m_bMarkerSeen)
            AppendSessionText(m_received.data(), drop);
        m_received.erase(0, drop);
    }
    if (m_bPicturePending)
        return;
    for (int i = 0; i < count; ++i)
        CaptureByte(static_cast<unsigned char>(bytes[i]));
}

void CProcessCommands::CaptureByte(unsigned char byte)
{
    if (byte == 8) {
        if (!m_capture.empty())
            m_capture.pop_back();
        m_nCaptureMasked = std::min(m_nCaptureMasked, m_capture.size());
        return;
    }
    const bool printable = byte >= 32 && byte <= 126;
    if (!printable && byte != 10)
        return;
    if (m_capture.size() + 2 >= kBufferSize)
        DropOldestCapture();
    if (byte == 10)
        m_capture += "\r\n";
    else
        m_capture += static_cast<char>(byte);
}

void CProcessCommands::DropOldestCapture()
{
    if (!m_bCaptureDropLogged)
        LogDuats("the briefing text is longer than the capture holds; its oldest text is dropped");
    m_bCaptureDropLogged = true;
    // A request whose answer is in the text that goes reads it first.
    for (CDUATSBase* request : m_sentRequests)
        request->CaptureDropping(m_capture, kCaptureDrop);
    m_capture.erase(0, kCaptureDrop);
    m_nCaptureMasked = m_nCaptureMasked > kCaptureDrop ? m_nCaptureMasked - kCaptureDrop : 0;
}

void CProcessCommands::MaskSecrets()
{
    for (const std::string& secret : {m_strClientCode + m_strAccessCode, m_strAccessCode, m_strPassword}) {
        MaskIn(m_capture, m_nCaptureMasked, secret);
        MaskIn(m_sessionText, m_nSessionMasked, secret);
    }
    m_nCaptureMasked = m_capture.size();
    m_nSessionMasked = m_sessionText.size();
}

bool CProcessCommands::MatchPrompt(const std::string& text, bool last)
{
    const size_t count = m_received.size();
    char bytesText[48];
    std::snprintf(bytesText, sizeof(bytesText), "Received %d Bytes", static_cast<int>(count));
    Post(WM_APP_DUATS_BYTES, bytesText);

    // An empty prompt is awaited as a zero byte.
    const char first = text.empty() ? '\0' : text[0];
    for (size_t i = 0; i < count; ++i) {
        const bool match = m_received[i] == first && i + text.size() <= count &&
                           m_received.compare(i, text.size(), text) == 0;
        if (!match || (last && !OnlyBlanksFrom(i + text.size())))
            continue;
        if (!m_bMarkerSeen)
            AppendSessionText(m_received.data(), count);
        else if (m_bPictureMarker)
            WritePicture(std::min(i + 20, count));
        m_received.erase(0, i + text.size());
        MaskSecrets();
        return true;
    }
    return false;
}

bool CProcessCommands::OnlyBlanksFrom(size_t from) const
{
    return std::all_of(m_received.begin() + static_cast<std::ptrdiff_t>(from), m_received.end(),
                       [](char byte) { return byte == ' ' || byte == '\r' || byte == '\n' || byte == '\0'; });
}

void CProcessCommands::AppendSessionText(const char* bytes, size_t count)
{
    if (m_sessionText.size() + count > kMaxSessionText) {
        if (!m_bSessionTextFullLogged)
            LogDuats("the session text is full; the host's further text is not kept for the weather import");
        m_bSessionTextFullLogged = true;
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        if (bytes[i] != '\0')
            m_sessionText += bytes[i];
    }
}

void CProcessCommands::WritePicture(size_t end) const
{
    if (m_bPictureCut)
        return;
    std::string picture;
    picture.reserve(end);
    for (size_t i = 0; i < end; ++i) {
        picture += m_received[i];
        // The host doubles every byte 255 on a TCP line.
        if (static_cast<unsigned char>(m_received[i]) == 255 && m_pConnection->DoublesByte255())
            ++i;
    }
    CAtomicFile file;
    if (!file.Open(m_strPictureFile + ".PNG", CFile::modeWrite)) {
        LogDuats("the chart " + m_strPictureFile + ".PNG cannot be written");
        return;
    }
    try {
        file.Write(picture.data(), static_cast<unsigned>(picture.size()));
        file.Close();
    } catch (const CFileException&) {
        LogDuats("the chart " + m_strPictureFile + ".PNG cannot be written");
    }
}

bool CProcessCommands::SaveCapture()
{
    CAtomicFile file;
    if (!file.Open(m_strBriefingFile, CFile::modeWrite)) {
        LogDuats("the briefing file " + m_strBriefingFile + " cannot be written");
        return false;
    }
    try {
        file.Write(m_capture.data(), static_cast<unsigned>(m_capture.size()));
        file.Close();
    } catch (const CFileException&) {
        LogDuats("the briefing file " + m_strBriefingFile + " cannot be written");
        return false;
    }
    return true;
}

void CProcessCommands::DeleteRequests()
{
    SafeDeleteList(m_pRequests);
    m_pRequests = nullptr;
    m_sentRequests.clear();
    m_firstSteps.clear();
    m_abandoned.clear();
}

std::vector<std::string> CProcessCommands::GetFailures() const
{
    std::vector<std::string> failures = m_refusals;
    for (size_t i = 0; i < m_sentRequests.size(); ++i) {
        const CDUATSBase* request = m_sentRequests[i];
        const std::string refusal = request->GetHostRefusal(m_capture);
        if (!refusal.empty())
            failures.push_back(request->GetName() + ": " + refusal);
        // A session that ended (line dropped, stalled, cancelled) before the
        // request's first step never gave it to the host.
        else if (m_bReportUnsent && m_nCurrentStep <= m_firstSteps[i])
            failures.push_back(request->GetName() + ": the session ended before it was sent");
        // Taken, then the host went back to its prompt in the middle of it.
        else if (m_bReportUnsent && i < m_abandoned.size() && m_abandoned[i])
            failures.push_back(request->GetName() + ": the host went back to its command prompt before it was finished");
        // Sent, but the host never came back to its prompt after it: what it
        // said (a briefing cut short, a question) is not the whole answer.
        else if (m_bReportUnsent && m_nCurrentStep <= AnswerEndStep(i))
            failures.push_back(request->GetName() + ": the session ended before its answer was complete");
    }
    return failures;
}

int CProcessCommands::AnswerEndStep(size_t request) const
{
    return request + 1 < m_firstSteps.size() ? m_firstSteps[request + 1] : m_nRequestStepsEnd;
}

std::vector<CProcessCommands::SAnswer> CProcessCommands::GetAnswers() const
{
    const auto firedAt = [this](size_t step) {
        return step < m_textAtStep.size() ? m_textAtStep[step] : std::string::npos;
    };
    // The first step at or after from that fired: an optional one may not have.
    const auto firstFiredFrom = [&](size_t from) {
        for (size_t step = from; step < m_textAtStep.size(); ++step) {
            if (firedAt(step) != std::string::npos)
                return firedAt(step);
        }
        return std::string::npos;
    };
    std::vector<SAnswer> answers;
    for (size_t i = 0; i < m_sentRequests.size(); ++i) {
        const size_t first = static_cast<size_t>(m_firstSteps[i]);
        const size_t next = static_cast<size_t>(AnswerEndStep(i));
        const size_t from = firedAt(first);
        const size_t to = firstFiredFrom(next);
        const bool abandoned = i < m_abandoned.size() && m_abandoned[i];
        const bool complete = from != std::string::npos && to != std::string::npos && !abandoned;
        answers.push_back({m_sentRequests[i], complete ? m_sessionText.substr(from, to - from) : std::string(),
                           complete});
    }
    return answers;
}

void CProcessCommands::Post(UINT message, const std::string& text) const
{
    IApplication* app = AfxGetApp();
    if (m_bQuiet || !app)
        return;
    // A copy of its own, so it never points into a session that may be gone
    // by the time the main thread reads it.
    app->PostThreadMessage(message, std::make_unique<std::string>(text));
}
