// XML text as route files, settings and downloads bring it: parsed by the
// markup reader and walked through every element, attribute and value, then
// read through the node-based reader the file loaders use.

#include "FuzzInput.h"
#include "Markup.h"
#include "XercesXMLParser.h"

namespace {

volatile double g_sink;

// Depth-first over every element, with a bound on the work for deep nests.
void Walk(CMarkup& doc, int depth)
{
    while (doc.FindElem()) {
        g_sink = g_sink + double(doc.GetTagName().size() + doc.GetData().size() + doc.GetAttrib("id").size())
            + doc.GetAttribInt("n", 0) + doc.GetAttribDouble("x", 0);
        if (depth < 64 && doc.IntoElem()) {
            Walk(doc, depth + 1);
            doc.OutOfElem();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text = FuzzText(data, size);

    CMarkup doc;
    if (doc.SetDoc(text))
        Walk(doc, 0);
    doc.ResetPos();
    g_sink = g_sink + doc.GetElemInt("RouteData", 0) + double(doc.GetElemString("Name", "").size());

    CXercesXMLParser parser;
    if (parser.SetDoc(text) == 1) {
        CMarkupNode* root = parser.FindChildNode("", parser.GetRootNode());
        for (CMarkupNode* node = parser.FindChildNode("Waypoint", root); node;
             node = parser.FindNextNode("Waypoint", node)) {
            g_sink = g_sink + double(parser.GetChildString("Ident", node, "").size())
                + parser.GetChildInt("Type", node, 0) + parser.GetChildDouble("Lat", node, 0)
                + double(parser.GetAttribString("id", node).size());
        }
    }
    return 0;
}
