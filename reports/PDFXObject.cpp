/*
 * Writes a picture as an image stream, its dictionary first and then the unchanged JPEG bytes.
 */
#include "PDFXObject.h"

IMPLEMENT_DYNAMIC(CPDFXObject, CPDFBase)

void CPDFXObject::Write(std::string& out)
{
    WriteLine(out, "<< /Type /XObject");
    WriteLine(out, "/Subtype /Image");
    WriteLine(out, "/Width " + std::to_string(m_nWidth));
    WriteLine(out, "/Height " + std::to_string(m_nHeight));
    WriteLine(out, "/ColorSpace /DeviceRGB");
    WriteLine(out, "/BitsPerComponent 8");
    WriteLine(out, "/Length " + std::to_string(GetLength()));
    WriteLine(out, "/Filter /DCTDecode");
    WriteLine(out, ">>");
    WriteLine(out, "stream");
    out.append(m_aJpeg.begin(), m_aJpeg.end());
    // Ends the line after the binary data; this line end is not part of /Length.
    WriteLine(out, "");
    WriteLine(out, "endstream");
}
