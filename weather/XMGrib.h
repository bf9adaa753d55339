#pragma once
// One GRIB edition 1 message on a Lambert conformal grid, decoded from memory
// into Nx x Ny values: Ny rows of Nx values in the order of the data.
//
// Messages arrive from the satellite receiver, so every length, count and
// width is checked against the bytes present. A message that fails a check
// reads as missing: no grid, no values, total length 0, and an error text
// for the log.

#include "CoreObject.h"
#include "XMLambert.h"

#include <cstddef>
#include <string>
#include <vector>

class CXMGrib : public CCoreObject {
public:
    // The value of a point that the bitmap marks missing. Callers take values
    // at or below -99999 as missing.
    static constexpr double kMissing = -999999;
    // The largest grid decoded, 8 MB of values; the receiver's grids are a
    // few thousand points.
    static constexpr long kMaxPoints = 1L << 20;
    // Widest packed value read.
    static constexpr int kMaxBitsPerValue = 32;

    // Product definition section, as read.
    struct ProductDefinition {
        long length = 0;
        int tableVersion = 0;
        int centre = 0;
        int process = 0;
        int gridNumber = 0;
        int sectionFlags = 0;   // 0x80 grid description present, 0x40 bitmap present
        int parameter = 0;
        int levelType = 0;
        int level = 0;
        int yearOfCentury = 0;
        int month = 0;
        int day = 0;
        int hour = 0;
        int minute = 0;
        int timeUnit = 0;
        int p1 = 0;
        int p2 = 0;
        int timeRange = 0;
        int averaged = 0;
        int missingFromAverage = 0;
        int century = 0;
        int subCentre = 0;
        int decimalScale = 0;   // D
    };

    // Grid description section up to the grid itself, as read.
    struct GridDefinition {
        long length = 0;
        int verticalCount = 0;      // NV
        int verticalLocation = 0;   // PV
        int representationType = 0;
    };

    // Binary data section header.
    struct DataDefinition {
        long length = 0;
        int flags = 0;
        int binaryScale = 0;        // E
        float reference = 0;        // R
        int bitsPerValue = 0;
    };

    // The empty message.
    CXMGrib() = default;
    // Decodes the message that starts at message (its indicator section);
    // available is the number of bytes there, of which the message may use
    // fewer.
    CXMGrib(const unsigned char* message, std::size_t available);

    bool IsValid() const { return !m_values.empty(); }
    // Why the message was refused; empty for a decoded one.
    const std::string& GetError() const { return m_error; }

    // The message's length in bytes: the next message starts that far on.
    long GetTotalLength() const { return m_totalLength; }
    // The value of point index = row x Nx + column; kMissing outside the grid.
    double GetValue(long index) const;

    int GetNx() const { return m_grid.GetNx(); }
    int GetNy() const { return m_grid.GetNy(); }
    double GetLa1() const { return m_grid.GetLa1(); }
    double GetLo1() const { return m_grid.GetLo1(); }
    double GetLoV() const { return m_grid.GetLoV(); }
    int GetDx() const { return m_grid.GetDx(); }
    int GetDy() const { return m_grid.GetDy(); }
    const CXMLambert& GetGrid() const { return m_grid; }

    const ProductDefinition& GetProductDefinition() const { return m_product; }
    const GridDefinition& GetGridDefinition() const { return m_gridDefinition; }
    const DataDefinition& GetDataDefinition() const { return m_data; }
    bool HasBitmap() const { return (m_product.sectionFlags & 0x40) != 0; }

private:
    // Null when decoded, else the reason for refusing the message.
    const char* Decode(const unsigned char* message, std::size_t available);

    long m_totalLength = 0;
    ProductDefinition m_product;
    GridDefinition m_gridDefinition;
    CXMLambert m_grid;
    DataDefinition m_data;
    std::vector<double> m_values;
    std::string m_error;
};
