// XML text as route files, settings and downloads bring it: parsed by the
// markup reader and walked through every element, attribute and value, then
// read through the node-based reader the file loaders use.

#include "FuzzInput.h"
#include "Markup.h"
#include "XercesXMLParser.h"

namespace {

volatile std::size_t g_sink;

// Depth-first over every element, with a bound on the work for deep nests.
void Walk(CMarkup& doc, int depth)
{
    while (doc.FindElem()) {
        g_sink = g_sink + doc.GetTagName().size() + doc.GetData().size() + doc.GetAttrib("id").size()
            + std::size_t(doc.GetAttribInt("n", 0) + doc.GetAttribDouble("x", 0));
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
    g_sink = g_sink + std::size_t(doc.GetElemInt("RouteData", 0)) + doc.GetElemString("Name", "").size();

    CXercesXMLParser parser;
    if (parser.SetDoc(text) == 1) {
        CMarkupNode* root = parser.FindChildNode("", parser.GetRootNode());
        for (CMarkupNode* node = parser.FindChildNode("Waypoint", root); node;
             node = parser.FindNextNode("Waypoint", node)) {
            g_sink = g_sink + parser.GetChildString("Ident", node, "").size()
                + std::size_t(parser.GetChildInt("Type", node, 0) + parser.GetChildDouble("Lat", node, 0))
                + parser.GetAttribString("id", node).size();
        }
    }
    return 0;
}
