/*
 * Turns a choice of command, an aircraft id and free text into one host command line. The
 * constructor registers the three values under fixed names; the command line and the two stored
 * orders use those same names, so a name must be changed in every place at once.
 */
#include "EncodeDecode.h"

#include "DuatsCommandLine.h"
#include "DuatsTripSource.h"

namespace {

constexpr const char* kEncodeDecodeOrder[] = {"AircraftID", "EncodeDecode", "Input"};
// A stored request without its kind sends no command code.
constexpr int kNoKind = 100;

std::string KindCode(int kind)
{
    switch (kind) {
    case CEncodeDecode::kEncode:
        return "ENCS";
    case CEncodeDecode::kDecode:
        return "DECS";
    case CEncodeDecode::kExtendedDecode:
        return "EXTS";
    default:
        return "";
    }
}

} // namespace

CEncodeDecode::CEncodeDecode(const CEntireRouteList* trip)
{
    m_fields.AddText("AircraftID", CDuatsTripSource(trip).Registration());
    m_fields.AddNumber("EncodeDecode", kEncode, kNoKind);
    m_fields.AddText("Input");
}

std::string& CEncodeDecode::GetCommandLine()
{
    // Kind 1 gives DECS, followed by the aircraft id and then the text.
    m_strCommandText = CDuatsCommandLine(KindCode(m_fields.Number("EncodeDecode")))
                           .Field(m_fields.Text("AircraftID"))
                           .Field(m_fields.Text("Input"))
                           .Text();
    return m_strCommandText;
}

CDuatsFields::Order CEncodeDecode::BinaryOrder() const
{
    return kEncodeDecodeOrder;
}

CDuatsFields::Order CEncodeDecode::XmlOrder() const
{
    return kEncodeDecodeOrder;
}
