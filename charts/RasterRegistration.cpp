#include "RasterRegistration.h"

#include "ChartFileReader.h"

CChartPoint CRasterRegistration::GetPoint() const
{
    const double longitude = m_position.GetLongitude();
    return CChartPoint(m_position.GetLatitude(), longitude > 0 ? longitude - 360 : longitude);
}

void CRasterRegistration::ReadBinary(CChartFileReader& reader)
{
    m_x = reader.ReadInt32();
    m_y = reader.ReadInt32();
    const double latitude = reader.ReadDouble();
    m_position.SetLatLon(latitude, reader.ReadDouble());
}
