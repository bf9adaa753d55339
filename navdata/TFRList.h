#pragma once
// The current set of temporary flight restrictions, read from the server's
// "TFRSET" XML, with the pictures the map layer made for them and a hit-test
// tile of the world in which every pixel names the restriction covering it.
//
// Like every CCoreList it does not delete its restrictions when destroyed:
// the owner deletes them first (SafeDeleteList).

#include "CoreList.h"

#include <string>

class CGDImage;
class CGDImageList;
class CMarkupNode;
class CTFRObject;
class CXercesXMLParser;

class CTFRList : public CCoreList {
public:
    // Bounds on what one TFR text may hold; anything beyond is not a set the
    // server made. A few hundred restrictions at a time is usual.
    static constexpr int kMaxRestrictions = 2000;
    static constexpr int kMaxSetElements = 2 * kMaxRestrictions;
    // Points and shapes of all boundaries together.
    static constexpr int kMaxSetItems = 500000;
    // The hit-test tiles are those of the tiled world at this zoom level.
    static constexpr int kOverlayZoomLevel = 3;

    CTFRList();
    ~CTFRList() override;
    CTFRList(const CTFRList&) = delete;
    CTFRList& operator=(const CTFRList&) = delete;

    // Takes the parser over and reads the restrictions "TFR1" to "TFR<count>"
    // of its "TFRSET", skipping numbers that are missing. A document that is
    // not a TFR set (see FindSet) reads as no restrictions, with a log line.
    void ReadXml(CXercesXMLParser* parser);

    // The "TFRSET" element of the parser's document and its "TFRCOUNT". Null,
    // with the reason in problem, when there is no such element, the count is
    // missing, negative or above kMaxRestrictions, or the set has more than
    // kMaxSetElements elements.
    static CMarkupNode* FindSet(CXercesXMLParser* parser, int& count, std::string& problem);

    // Null outside 0 .. count - 1.
    CTFRObject* GetTFR(int index) const;

    // The 512 x 512 hit-test tile at that column and row of the tiled world:
    // each pixel holds the index of the restriction covering it, -1 for none.
    // Only shapes lying wholly north of the equator and west of Greenwich are
    // drawn; cut-outs are painted back to -1, later shapes over earlier ones.
    // The list keeps the tile until it renders another or is destroyed.
    CGDImage* RenderOverlay(int column, int row);

    // Keeps the image unless an equal one is kept already (the offered image
    // is then deleted); returns the index of the kept image, -1 for null.
    int AddUniqueImage(CGDImage* image);
    // Null for an index outside the image list.
    CGDImage* GetImageAt(int index) const;
    // 1 once the map's TFR layer has drawn the pictures of this set.
    int GetImagesRendered() const { return m_nImagesRendered; }
    void SetImagesRendered(int rendered) { m_nImagesRendered = rendered; }

private:
    void DrawOverlay();

    CXercesXMLParser* m_pParser = nullptr;
    CGDImage* m_pOverlay = nullptr;
    int m_nOverlayColumn = -1;
    int m_nOverlayRow = -1;
    CGDImageList* m_pImages;
    int m_nImagesRendered = 0;
};
