#pragma once
// One numbered object of a PDF document. The document writes the
// "N 0 obj" / "endobj" frame around each object; the object writes its body.

#include "CoreObject.h"

#include <string>

class CPDFBase : public CCoreObject {
    DECLARE_DYNAMIC(CPDFBase)
public:
    CPDFBase() = default;
    explicit CPDFBase(std::string body) : m_strBody(std::move(body)) {}

    // Appends the object's body to the document's bytes. The base appends
    // its body text unchanged.
    virtual void Write(std::string& out);

    // "N 0 R", how other objects name this one.
    std::string GetReference() const;

    int GetObjectNumber() const { return m_nObjectNumber; }
    void SetObjectNumber(int number) { m_nObjectNumber = number; }
    int GetFileOffset() const { return m_nFileOffset; }
    void SetFileOffset(int offset) { m_nFileOffset = offset; }

    // Appends the text and CR LF, the line end of every PDF line we write.
    static void WriteLine(std::string& out, const std::string& text);

protected:
    std::string m_strBody;
    int m_nFileOffset = 0;     // of the "N 0 obj" line, set while saving
    int m_nObjectNumber = 0;   // 1-based; 0 until the document numbers it
};
