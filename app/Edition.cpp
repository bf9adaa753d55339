/*
 * Turns the command line's product number into an edition code, and a code into its constant
 * template and title record. FixEdition comes first and its result goes to GetEditionInfo; both
 * need the same portable flag, since Tallyfob shares code 42. GetTemplateField then cuts single
 * fields out of a record's template text.
 */
#include "Edition.h"

int g_nEdition = EDITION_AURIFAL;

namespace {

const SEditionInfo kAurifal{128, "Aurifal",
                            "Aurifal Quazel\n\nAurifal Quazel\nQzEngine Files (*.dts)\n.dts\nQzEngine.Document\n"
                            "QzEngine.Document",
                            "&About Aurifal..."};
const SEditionInfo kMapcratePro{194, "Mapcrate Professional",
                                "Mapcrate Professional\n\nMapcrate Professional\nQuazel Flight Plan (*.dts)\n.dts\n"
                                "Quazel.Document\nQuazel Flight Plan Document",
                                "&About Mapcrate..."};
const SEditionInfo kAurifalPlus{195, "Aurifal Plus",
                                "Aurifal Plus\n\nAurifal Plus\nQuazel Flight Plan (*.dts)\n.dts\nQuazel.Document\n"
                                "Quazel Flight Plan Document",
                                "&About Aurifal Plus..."};
const SEditionInfo kTallyfob{297, "Tallyfob",
                             "Tallyfob\n\nTallyfob\nQuazel Flight Plan (*.dts)\n.dts\nQuazel.Document\n"
                             "Quazel Flight Plan Document",
                             "&About Tallyfob..."};

} // namespace

int FixEdition(int productNumber, bool portable)
{
    if (portable)
        return EDITION_MAPCRATE_PRO;
    int edition = EDITION_AURIFAL;
    // Numbers 1 to 39 pass through unchanged: 7 stays 7 and later gets the base record from the
    // default case of GetEditionInfo. 0 and -1 leave 40 in place.
    if (productNumber >= 1)
        edition = productNumber;
    if (edition > EDITION_MAPCRATE_PRO)
        edition = EDITION_AURIFAL;
    return edition;
}

const SEditionInfo& GetEditionInfo(int edition, bool portable)
{
    switch (edition) {
    case EDITION_AURIFAL_PLUS:
        return kAurifalPlus;
    case EDITION_MAPCRATE_PRO:
        return portable ? kTallyfob : kMapcratePro;
    default:
        return kAurifal;
    }
}

std::string GetTemplateField(const char* documentTemplate, int field)
{
    const std::string text = documentTemplate ? documentTemplate : "";
    size_t start = 0;
    // Each pass moves start just past one newline: in "A\nB\nC", field 1 starts at index 2.
    for (int i = 0; i < field; ++i) {
        start = text.find('\n', start);
        if (start == std::string::npos)
            return {};
        ++start;
    }
    // For the last field find returns npos; the count is then still larger than what is left, so
    // substr stops at the end of the text.
    return text.substr(start, text.find('\n', start) - start);
}
