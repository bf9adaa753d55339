#pragma once
// A geographic position in degrees, north and east positive. Nothing
// normalises it: longitudes outside -180 .. 180 stay as they are.

#include "CoreObject.h"

#include <string>

class CFile;
class CChartRect;

class CChartPoint : public CCoreObject {
    DECLARE_SERIAL(CChartPoint)
public:
    CChartPoint() = default;
    CChartPoint(double latitude, double longitude) : m_latitude(latitude), m_longitude(longitude) {}
    CChartPoint(const CChartPoint&) = default;
    CChartPoint& operator=(const CChartPoint&) = default;

    double GetLatitude() const { return m_latitude; }
    double GetLongitude() const { return m_longitude; }
    void SetLatitude(double latitude) { m_latitude = latitude; }
    void SetLongitude(double longitude) { m_longitude = longitude; }
    void SetLatLon(double latitude, double longitude);
    void Copy(const CChartPoint& other);

    // Exact comparison of both fields.
    bool operator==(const CChartPoint& other) const;
    bool operator!=(const CChartPoint& other) const { return !(*this == other); }
    CChartPoint& operator+=(const CChartPoint& other);
    CChartPoint operator+(const CChartPoint& other) const;

    // The rectangle of the given half extents (degrees) centred on this point.
    CChartRect GetRectAround(double halfHeightDeg, double halfWidthDeg) const;

    // Display styles 0 to 7; any other style gives "".
    std::string FormatLatitude(int style) const;
    std::string FormatLongitude(int style) const;
    // Latitude and longitude in style 0, two blanks apart.
    std::string FormatPosition() const;

    // "N 47 38.4" and the like (styles 0, 1, 4 and 5 read back). The point
    // changes only when the text is accepted.
    bool ParseLatitude(const std::string& text);
    bool ParseLongitude(const std::string& text);

    // 16 bytes: latitude, longitude, little-endian 64-bit reals.
    void WriteBinary(CFile& file) const;
    // False, with the point unchanged, when the file holds fewer than 16 bytes.
    bool ReadBinary(CFile& file);

    // Children "Latitude" and "Longitude" of the given node. Written against
    // the XML writer's AddChildDouble (node, name, value) and the reader's
    // GetChildDouble (name, node, default).
    template <class XmlWriter, class XmlNode>
    void WriteXml(XmlWriter* writer, XmlNode* parent) const
    {
        writer->AddChildDouble(parent, "Latitude", m_latitude);
        writer->AddChildDouble(parent, "Longitude", m_longitude);
    }
    // A missing node changes nothing; a missing child reads as -1.
    template <class XmlReader, class XmlNode>
    void ReadXml(XmlReader* reader, XmlNode* node)
    {
        if (node == nullptr)
            return;
        m_latitude = reader->GetChildDouble("Latitude", node, -1.0);
        m_longitude = reader->GetChildDouble("Longitude", node, -1.0);
    }

    void Serialize(CArchive& ar) override;

private:
    double m_latitude = 0;
    double m_longitude = 0;
};
