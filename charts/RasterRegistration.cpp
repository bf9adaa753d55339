/*
 * Reads a registration point from the index and converts longitudes between the charts' western
 * run and the usual range.
 */
#include "RasterRegistration.h"

#include "ChartFileReader.h"

CChartPoint CRasterRegistration::GetPoint() const
{
    return InWesternForm(m_position);
}

CChartPoint CRasterRegistration::InWesternForm(const CChartPoint& position)
{
    return CChartPoint(position.GetLatitude(), WesternLongitude(position.GetLongitude()));
}

CChartPoint CRasterRegistration::OnEarth(const CChartPoint& position)
{
    const double longitude = position.GetLongitude();
    // Exactly -180 stays as it is; only values beyond it are turned.
    return CChartPoint(position.GetLatitude(), longitude < -180 ? longitude + 360 : longitude);
}

void CRasterRegistration::ReadBinary(CChartFileReader& reader)
{
    m_x = reader.ReadInt32();
    m_y = reader.ReadInt32();
    // Read into a variable first: the file holds latitude before longitude, and C++ does not fix
    // the order in which arguments are evaluated.
    const double latitude = reader.ReadDouble();
    m_position.SetLatLon(latitude, reader.ReadDouble());
}
