#include "LookupCode.h"

#include "ProcessDUATCommand.h"
#include "ProcessList.h"

CProcessList* CLookupCode::BuildScript()
{
    auto* script = new CProcessList;
    const char* status = "Enter Last Name";
    script->Add(new CProcessDUATCommand("name:", m_strLastName, status));
    script->Add(new CProcessDUATCommand("number:", m_strCertificateNumber, status));
    // Three pages of the host's answer, each passed with a bare line.
    for (int page = 0; page < 3; ++page)
        script->Add(new CProcessDUATCommand("spaces):", "", status));
    return script;
}
