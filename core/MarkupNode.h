#pragma once
// A saved position in one XML document, handed out by the XML reader and
// writer in place of the document's own current position. It owns nothing.

#include "CoreObject.h"

class CMarkup;

class CMarkupNode : public CCoreObject {
public:
    CMarkupNode(int parent, int element, int child, int free, int nodeType);

    // A new node for the document's current position.
    static CMarkupNode* At(const CMarkup& doc);
    // Takes the document's current element; the free index stays.
    void MoveTo(const CMarkup& doc);
    // Makes this the document's current position. The free index is not
    // copied back, so a node stays usable while the document grows.
    void Restore(CMarkup& doc) const;

    int m_iPosParent;
    int m_iPos;
    int m_iPosChild;
    int m_iPosFree;
    int m_nNodeType;
};
