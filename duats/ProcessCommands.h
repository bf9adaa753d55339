#pragma once
// One DUATS session: a connection to the host and a script of steps played
// against it. The owner ticks it (ProcessInput) every 100 ms until the
// script is done or the owner aborts it, then saves the capture and deletes
// the session, which closes the connection.
//
// Everything printable the host sends is captured as the briefing text;
// everything consumed at matched prompts forms the session text, which the
// weather import decodes. The access code and the password are sent at the
// log-on prompts and never appear in either text: where the host echoes
// them they are masked. A registration's text, which holds the new
// credentials, is no briefing and is not saved.

#include "CoreObject.h"
#include "RootTime.h"
#include "Types.h"

#include <memory>
#include <string>
#include <vector>

class CCoreList;
class CDUATSBase;
class CDuatsPrefs;
class CProcessList;
class IDuatsConnection;

class CProcessCommands : public CCoreObject {
public:
    // The host's answer to one request, as the session text holds it: from
    // the request's first step to the host's next prompt after its steps.
    struct SAnswer {
        const CDUATSBase* request;
        std::string text;
        // The host was back at its prompt after the answer; an answer the
        // session ended before (or a request it never sent) is not.
        bool complete;
    };

    static constexpr size_t kBufferSize = 1024000;
    // Far more than any session's briefings; a host streaming without end
    // cannot take all memory.
    static constexpr size_t kMaxSessionText = 32u * 1024 * 1024;
    static constexpr int kReadChunk = 65535;
    static constexpr const char* kClosingPrompt = "end DUAT session";
    // The end of the host's command prompt, which a request's first step awaits.
    static constexpr const char* kCommandPrompt = "quit)";
    // Ticks the host must have sat silent at its command prompt before a
    // request that awaits another question is given up.
    static constexpr int kPromptSettleTicks = 20;

    // Opens the connection the preferences choose. requests (of CDUATSBase,
    // not owned) may be null for an interactive session.
    CProcessCommands(const std::string& dataFolder, CCoreList* requests, const std::string& accessCode,
                     const std::string& password, const CDuatsPrefs& prefs, ClockSource clock = SystemClockNow);
    // The same over a connection the caller made.
    CProcessCommands(std::unique_ptr<IDuatsConnection> connection, const std::string& dataFolder,
                     CCoreList* requests, const std::string& accessCode, const std::string& password,
                     const std::string& clientCode, ClockSource clock = SystemClockNow);
    ~CProcessCommands() override;
    CProcessCommands(const CProcessCommands&) = delete;
    CProcessCommands& operator=(const CProcessCommands&) = delete;

    // Exactly one is called, once, before the first tick.
    void BuildBriefingScript();
    void BuildInteractiveScript();
    void BuildRegistrationScript();

    // One tick; true once the script is done. A connection that failed or
    // that the host closed aborts the session as soon as no step is left to
    // fire on what the host sent, with the reason as its status text.
    bool ProcessInput();
    // The bytes as they are; no line feed is added.
    void SendText(const std::string& text);
    // Writes the capture to the briefing file; false when it cannot be written.
    bool SaveCapture();
    // A registration (the first-time logon, the access-code lookup) brings
    // the pilot's credentials and no weather: its text is never a briefing.
    // Nor is a session whose host sent nothing (a line that was never made).
    bool HasBriefing() const { return !m_bRegistration && !m_capture.empty(); }
    // Deletes the request list and its requests.
    void DeleteRequests();
    // Once the session has ended: each request that was refused before it
    // was sent, that the host refused, or that the session ended before
    // sending or before its whole answer came, with the reason ("name:
    // reason"). Empty when every request went through.
    std::vector<std::string> GetFailures() const;
    // A session whose owner tells the pilot of its failure in its own words
    // (the weather import) leaves the requests it never sent out of the
    // failures.
    void SetReportUnsent(bool report) { m_bReportUnsent = report; }
    // Once the session has ended: each request it sent, in order, with its answer.
    std::vector<SAnswer> GetAnswers() const;

    void SetQuiet(bool quiet) { m_bQuiet = quiet; }
    void SetAborted(bool aborted) { m_bAborted = aborted; }
    // Ends the session at the next tick, with the reason the pilot is told.
    void Abort(const std::string& reason);
    bool IsAborted() const { return m_bAborted; }
    // Why the owner ended the session; empty when it did not, or the pilot did.
    const std::string& GetAbortReason() const { return m_strAbortReason; }
    void SetInteractive(bool interactive) { m_bInteractive = interactive; }
    bool IsInteractive() const { return m_bInteractive; }
    const char* GetCaptureText() const { return m_capture.c_str(); }
    int GetCaptureLength() const { return static_cast<int>(m_capture.size()); }
    // Null until a byte has been consumed at a prompt.
    const char* GetSessionText() const { return m_sessionText.empty() ? nullptr : m_sessionText.c_str(); }
    int GetReceivedCount() const { return static_cast<int>(m_received.size()); }
    // Every byte the host has sent since the session began, consumed or not:
    // it grows while the host talks, even when the buffers are full.
    long long GetReceivedTotal() const { return m_nReceivedTotal; }
    // The line to the host is still being made (a modem dialling).
    bool IsConnecting() const;
    // Every byte sent to the host, by the script or typed by the pilot.
    long long GetSentTotal() const { return m_nSentTotal; }
    const std::string& GetStatusText() const { return m_strStatusText; }
    // Why the line to the host could not be made or was lost; empty when it was not.
    const std::string& GetConnectionFailure() const { return m_strConnectionFailure; }
    const std::string& GetBriefingFile() const { return m_strBriefingFile; }
    int GetCurrentStep() const { return m_nCurrentStep; }

private:
    void BuildLogOn(bool interactive);
    void AddStep(const std::string& prompt, const std::string& sendText, const std::string& statusText);
    void AddRequestSteps();
    // Fires the step whose prompt has come, if any; true once the script is done.
    bool PlayScript();
    // The host went back to its command prompt and waits there while a sent
    // request still awaits one of its own questions: the request is given
    // up and the script goes on with the next command (or the log-off),
    // instead of sitting until the owner's watch ends the whole session.
    void LeaveAbandonedRequest();
    void ReadInput();
    void Receive(const char* bytes, int count);
    void CaptureByte(unsigned char byte);
    void DropOldestCapture();
    // The first step after a sent request's own: the host's next prompt
    // after its answer.
    int AnswerEndStep(size_t request) const;
    // last: only a prompt with nothing but blanks after it counts, the host
    // waiting on it.
    bool MatchPrompt(const std::string& text, bool last = false);
    bool OnlyBlanksFrom(size_t from) const;
    void AppendSessionText(const char* bytes, size_t count);
    void WritePicture(size_t end) const;
    void FireStep(int index);
    void MaskSecrets();
    void Post(UINT message, const std::string& text) const;

    std::unique_ptr<IDuatsConnection> m_pConnection;
    std::string m_strBriefingFile;
    CProcessList* m_pScript = nullptr;
    CCoreList* m_pRequests = nullptr;
    // The requests whose steps the script holds, and those refused.
    std::vector<CDUATSBase*> m_sentRequests;
    // The script step each of them begins with, and the step after the last of them.
    std::vector<int> m_firstSteps;
    int m_nRequestStepsEnd = 0;
    // The session text's length as each step fired, by step; npos for a
    // step that has not fired.
    std::vector<size_t> m_textAtStep;
    bool m_bReportUnsent = true;
    std::vector<std::string> m_refusals;
    std::string m_strStatusText;
    std::string m_strConnectionFailure;
    int m_nCurrentStep = 0;
    // Ticks in a row without a byte from the host.
    int m_nQuietTicks = 0;
    // By sent request: given up when the host went back to its prompt.
    std::vector<bool> m_abandoned;
    std::string m_received;
    long long m_nReceivedTotal = 0;
    long long m_nSentTotal = 0;
    std::string m_capture;
    std::string m_sessionText;
    // How far each text has been searched for the secrets.
    size_t m_nCaptureMasked = 0;
    size_t m_nSessionMasked = 0;
    bool m_bCaptureDropLogged = false;
    bool m_bReceiveDropLogged = false;
    bool m_bSessionTextFullLogged = false;
    std::vector<char> m_chunk;
    bool m_bQuiet = false;
    std::string m_strPictureFile;
    bool m_bMarkerSeen = false;
    bool m_bPictureMarker = false;
    bool m_bPicturePending = false;
    // The chart's first bytes (or its marker) went from the full receive
    // buffer.
    bool m_bPictureCut = false;
    std::string m_strClientCode;
    std::string m_strAccessCode;
    std::string m_strPassword;
    bool m_bAborted = false;
    std::string m_strAbortReason;
    bool m_bInteractive = false;
    bool m_bRegistration = false;
};
