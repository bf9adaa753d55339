#pragma once
// One temporary flight restriction: its texts as the server sent them, its
// active and expiry times for display, and its boundary as polygons.

#include "ChartCoordObject.h"
#include "CoreList.h"
#include "CoreObject.h"

#include <string>

class CMarkupNode;
class CTFRShapeObject;
class CXercesXMLParser;

class CTFRObject : public CCoreObject {
public:
    // A bound on the points and shapes of one boundary together.
    static constexpr int kMaxBoundaryItems = 50000;

    CTFRObject() = default;
    ~CTFRObject() override;
    CTFRObject(const CTFRObject&) = delete;
    CTFRObject& operator=(const CTFRObject&) = delete;

    // Fills the record from one numbered element of a TFR set and parses its
    // boundary into shapes. A missing child leaves its text empty.
    void ReadXml(CXercesXMLParser* parser, CMarkupNode* node);
    // Appends the shapes of a boundary text and uses the text up. A text that
    // would give more than kMaxBoundaryItems points and shapes is cut there.
    void ParseBoundary(std::string& text);

    const std::string& GetId() const { return m_strId; }
    const std::string& GetVerified() const { return m_strVerified; }
    const std::string& GetNotice() const { return m_strNotice; }
    const std::string& GetName() const { return m_strName; }
    const std::string& GetComment() const { return m_strComment; }
    const std::string& GetAccess() const { return m_strAccess; }
    const std::string& GetAppearance() const { return m_strAppearance; }
    const std::string& GetType() const { return m_strType; }
    const std::string& GetMinAltitude() const { return m_strMinAltitude; }
    const std::string& GetMaxAltitude() const { return m_strMaxAltitude; }
    const std::string& GetSegments() const { return m_strSegments; }
    // Empty once read: the boundary text is used up by parsing it.
    const std::string& GetBoundary() const { return m_strBoundary; }
    const std::string& GetSource() const { return m_strSource; }
    const std::string& GetActive() const { return m_strActive; }
    const std::string& GetExpires() const { return m_strExpires; }
    const std::string& GetSubmitId() const { return m_strSubmitId; }
    const std::string& GetSubmitHost() const { return m_strSubmitHost; }

    int GetShapeCount() const { return m_shapes.GetSize(); }
    // Null outside 0 .. count - 1.
    const CTFRShapeObject* GetShape(int index) const;

    // The picture the map layer made for this restriction: its index in the
    // set's image list (-1 for none yet) and the mapping of its pixels.
    int GetImageIndex() const { return m_nImageIndex; }
    void SetImageIndex(int index) { m_nImageIndex = index; }
    const CChartCoordObject& GetImageMapping() const { return m_imageMapping; }
    void SetImageMapping(const CChartCoordObject& mapping) { m_imageMapping.Copy(mapping); }

private:
    CCoreList m_shapes;   // CTFRShapeObject, owned
    std::string m_strId;
    std::string m_strVerified;
    std::string m_strNotice;
    std::string m_strName;
    std::string m_strComment;
    std::string m_strAccess;
    std::string m_strAppearance;
    std::string m_strType;
    std::string m_strMinAltitude;
    std::string m_strMaxAltitude;
    std::string m_strSegments;
    std::string m_strBoundary;
    std::string m_strSource;
    std::string m_strActive;
    std::string m_strExpires;
    std::string m_strSubmitId;
    std::string m_strSubmitHost;
    int m_nImageIndex = -1;
    CChartCoordObject m_imageMapping;
};
