#pragma once
// One page: its media box, its resources and its content stream.

#include "PDFBase.h"

class CPDFPages;
class CPDFResource;
class CPDFStream;

class CPDFPage : public CPDFBase {
    DECLARE_DYNAMIC(CPDFPage)
public:
    // orientation: 1 portrait (612 x 792 points), 0 landscape (792 x 612).
    CPDFPage(CPDFPages* parent, CPDFResource* resources, CPDFStream* contents, int orientation)
        : m_pParent(parent), m_pResources(resources), m_pContents(contents), m_nOrientation(orientation) {}

    CPDFResource* GetResources() const { return m_pResources; }
    CPDFStream* GetContents() const { return m_pContents; }
    int GetOrientation() const { return m_nOrientation; }

    // The font resource name ("F1" or "F2") that text operators select.
    const std::string& GetFontName() const { return m_strFontName; }
    void SetFontName(const std::string& name) { m_strFontName = name; }

    void Write(std::string& out) override;

private:
    CPDFPages* m_pParent;
    CPDFResource* m_pResources;
    CPDFStream* m_pContents;
    int m_nOrientation;
    std::string m_strFontName = "F1";
};
