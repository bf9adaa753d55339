#pragma once
// A request that changes a flight plan on the host: filing, cancelling or
// closing. The host's answer after the request's last step is read back
// from the session's capture, so that a plan the host refused is reported
// as a failure.

#include "DuatsFieldRequest.h"

class CDuatsPlanRequest : public CDuatsFieldRequest {
public:
    // The command at the host's prompt, then, for a request with a confirming
    // answer, that answer at the host's "quit:" question; without one the
    // pilot confirms by hand.
    CProcessList* BuildScript() override;
    void HandleReply(const char* capture, int length) override;
    std::string GetHostRefusal(const std::string& capture) const override;
    void CaptureDropping(const std::string& capture, size_t count) override;

protected:
    virtual std::string ConfirmingAnswer() const = 0;

private:
    // The answer that begins at from: the text up to the host's next command
    // prompt, or to the end while that prompt has not come.
    static std::string AnswerAt(const std::string& capture, size_t from, bool& complete);
    // Why the answer says the plan was not taken; empty when it was.
    static std::string ReadRefusal(const std::string& answer);

    // The command itself went to the host in this session.
    bool m_bCommandSent = false;
    // Where the host's answer to the command itself begins in the capture.
    long long m_nCommandFrom = 0;
    // Where the host's answer begins in the capture; -1 before it.
    long long m_nAnswerFrom = -1;
    // The answer was read before the capture dropped it, with this verdict.
    bool m_bAnswerRead = false;
    std::string m_strReadRefusal;
};
