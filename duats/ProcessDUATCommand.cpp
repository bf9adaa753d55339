/*
 * Stores a step's three texts; the header's defaults hold until the setters run.
 */
#include "ProcessDUATCommand.h"

CProcessDUATCommand::CProcessDUATCommand(std::string prompt, std::string sendText, std::string statusText)
    : m_strPrompt(std::move(prompt)), m_strSendText(std::move(sendText)), m_strStatusText(std::move(statusText))
{
}
