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

protected:
    virtual std::string ConfirmingAnswer() const = 0;

private:
    // Where the host's answer begins in the capture; -1 before it.
    long long m_nAnswerFrom = -1;
};
