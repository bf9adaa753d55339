#pragma once
// One step of a DUATS session: wait for a prompt in what the host sent, then
// send a line and show a status text.

#include "CoreObject.h"

#include <string>

class CDUATSBase;

class CProcessDUATCommand : public CCoreObject {
public:
    CProcessDUATCommand(std::string prompt, std::string sendText, std::string statusText);

    const std::string& GetPrompt() const { return m_strPrompt; }
    // Sent followed by a line feed; a reply handler may change it.
    const std::string& GetSendText() const { return m_strSendText; }
    void SetSendText(const std::string& text) { m_strSendText = text; }
    const std::string& GetStatusText() const { return m_strStatusText; }

    // The host answers this step with a "%P" picture or an "%A" marker.
    bool GetPictureFollows() const { return m_bPictureFollows; }
    void SetPictureFollows(bool follows) { m_bPictureFollows = follows; }
    // The picture's path without its ".PNG".
    const std::string& GetPictureFile() const { return m_strPictureFile; }
    void SetPictureFile(const std::string& path) { m_strPictureFile = path; }
    // Typed keys go to the host once this step has fired.
    bool GetGoesInteractive() const { return m_bGoesInteractive; }
    void SetGoesInteractive(bool interactive) { m_bGoesInteractive = interactive; }
    // Receives the capture when the step fires; not owned.
    CDUATSBase* GetReplyHandler() const { return m_pReplyHandler; }
    void SetReplyHandler(CDUATSBase* request) { m_pReplyHandler = request; }
    // When its prompt is not there, the next step is tried in the same pass.
    bool IsOptional() const { return m_bOptional; }
    void SetOptional(bool optional) { m_bOptional = optional; }

private:
    std::string m_strPrompt;
    std::string m_strSendText;
    std::string m_strStatusText;
    bool m_bPictureFollows = false;
    std::string m_strPictureFile;
    bool m_bGoesInteractive = false;
    CDUATSBase* m_pReplyHandler = nullptr;
    bool m_bOptional = false;
};
