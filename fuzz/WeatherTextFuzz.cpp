// Weather text as a briefing or a broadcast brings it: a DUATS capture walked
// by the winds-aloft and METAR readers, and the same text decoded as one
// METAR, as forecast periods and as wind groups.

#include "FuzzInput.h"
#include "MasterWindList.h"
#include "Metar.h"
#include "MetarList.h"
#include "ProcessDuats.h"
#include "TAF.h"
#include "TAFList.h"
#include "Token.h"
#include "Winds.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text = FuzzText(data, size);

    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    const CProcessDuats reply(buffer.data());
    CMasterWindList winds;
    winds.ParseDuatsReply(reply);
    winds.DeleteAll();
    CMetarList metars;
    metars.ParseDuatsReply(reply);
    metars.AddXMReports({text});

    const CTokenList tokens(text, ' ');
    CMetar metar("KXYZ", nullptr);
    metar.Decode(tokens, text, false);

    // Forecast periods, cut at each "FM" group as a forecast's are.
    auto period = std::make_unique<CTAF>(nullptr);
    for (int i = 0; i < tokens.GetSize(); ++i) {
        const std::string& token = tokens.GetToken(i);
        if (token.rfind("FM", 0) == 0) {
            period->DecodePeriod();
            period = std::make_unique<CTAF>(nullptr);
        }
        period->AppendToken(token);
    }
    period->DecodePeriod();
    CTAFList forecasts;
    forecasts.AddForecast(text);

    volatile int sink = 0;
    for (int i = 0; i < tokens.GetSize(); ++i)
        sink = sink + CWinds::DecodeGroup(tokens.GetToken(i)).speedKt;
    return 0;
}
