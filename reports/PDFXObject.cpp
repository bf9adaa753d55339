#include "PDFXObject.h"

#include "File.h"

IMPLEMENT_DYNAMIC(CPDFXObject, CPDFBase)

void CPDFXObject::Write(CFile& file)
{
    WriteLine(file, "<< /Type /XObject");
    WriteLine(file, "/Subtype /Image");
    WriteLine(file, "/Width " + std::to_string(m_nWidth));
    WriteLine(file, "/Height " + std::to_string(m_nHeight));
    WriteLine(file, "/ColorSpace /DeviceRGB");
    WriteLine(file, "/BitsPerComponent 8");
    WriteLine(file, "/Length " + std::to_string(GetLength()));
    WriteLine(file, "/Filter /DCTDecode");
    WriteLine(file, ">>");
    WriteLine(file, "stream");
    file.Write(m_aJpeg.data(), static_cast<unsigned>(m_aJpeg.size()));
    WriteLine(file, "");
    WriteLine(file, "endstream");
}
