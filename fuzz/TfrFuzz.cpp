// A downloaded set of temporary flight restrictions: the XML read into
// restrictions, their boundary texts into shapes.

#include "ChartPoint.h"
#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "TFRList.h"
#include "TFRObject.h"
#include "TFRShapeObject.h"
#include "XercesXMLParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzFolder();  // quiets the log
    auto* parser = new CXercesXMLParser;
    parser->SetDoc(FuzzText(data, size));
    CTFRList list;
    list.ReadXml(parser);
    volatile double sum = 0;
    for (int i = 0; i < list.GetSize(); ++i) {
        const CTFRObject& tfr = *list.GetTFR(i);
        for (int s = 0; s < tfr.GetShapeCount(); ++s) {
            const CTFRShapeObject& shape = *tfr.GetShape(s);
            for (int p = 0; p < shape.GetPointCount(); ++p)
                sum = sum + shape.GetPoint(p)->GetLatitude();
        }
    }
    list.DeleteAll();
    return 0;
}
