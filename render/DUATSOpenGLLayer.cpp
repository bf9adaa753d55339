#include "DUATSOpenGLLayer.h"

#include "BuildImageBase.h"
#include "DisplayMapPrefs.h"
#include "DuatsMapPrefs.h"
#include "GDImage.h"
#include "GLTexture.h"
#include "MasterWindList.h"
#include "Metar.h"
#include "MetarList.h"
#include "NexradData.h"
#include "NexradFile.h"
#include "OpenGLOb.h"
#include "TipElement.h"
#include "Winds.h"
#include "WindsList.h"

#include <cstdio>
#include <optional>
#include <string>

namespace {

double Fahrenheit(double celsius)
{
    return celsius / 100 * 180 + 32;
}

std::string Whole(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

bool Known(double value)
{
    return value != CWeatherCommon::kMissing;
}

} // namespace

CDUATSOpenGLLayer::CDUATSOpenGLLayer() = default;

CDUATSOpenGLLayer::~CDUATSOpenGLLayer()
{
    m_tips.DeleteAll();
}

void CDUATSOpenGLLayer::SetNexradData(CNexradData* data)
{
    m_pNexrad = data;
    m_nexradPictures.clear();
}

void CDUATSOpenGLLayer::Draw(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin,
                             CDisplayMapPrefs& settings, double mapAngleDeg)
{
    const CDuatsMapPrefs& s = *settings.GetDuatsMapPrefs();
    m_tips.DeleteAll();
    // Only the flags answer the mouse: without them no map-sized hit
    // picture is kept, nor filled on every frame.
    if (s.GetWeatherLayer() == 1 && s.GetMetarList())
        ResetHits(m_pHitImage, SizeOf(builder.GetTipImage()));
    else
        m_pHitImage.reset();

    DrawNexrad(builder, gl, origin);
    switch (s.GetWeatherLayer()) {
    case 1:
        DrawMetarFlags(builder, gl, origin, s, mapAngleDeg);
        break;
    case 2:
        DrawNumbers(builder, gl, origin, s, mapAngleDeg, [](const CMetar& m) -> std::optional<std::string> {
            return Known(m.m_dTemperature) ? std::optional(Whole(Fahrenheit(m.m_dTemperature))) : std::nullopt;
        });
        break;
    case 3:
        DrawNumbers(builder, gl, origin, s, mapAngleDeg, [](const CMetar& m) -> std::optional<std::string> {
            return Known(m.m_dDewPoint) ? std::optional(Whole(Fahrenheit(m.m_dDewPoint))) : std::nullopt;
        });
        break;
    case 4:
        DrawNumbers(builder, gl, origin, s, mapAngleDeg, [](const CMetar& m) -> std::optional<std::string> {
            if (!Known(m.m_dTemperature) || !Known(m.m_dDewPoint))
                return std::nullopt;
            return Whole(m.m_dTemperature - m.m_dDewPoint);
        });
        break;
    default:
        break;
    }
    if (s.GetWindBarbs() == 1)
        DrawWindBarbs(builder, gl, origin, s);
}

void CDUATSOpenGLLayer::DrawNexrad(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin)
{
    if (!m_pNexrad)
        return;
    if (m_nexradPictures.empty())
        for (int i = 0; i < m_pNexrad->GetSize(); ++i) {
            const CNexradFile* file = m_pNexrad->GetFile(i);
            const std::unique_ptr<CGDImage> picture(file ? file->LoadImage() : nullptr);
            if (!picture || picture->GetWidth() < 1 || picture->GetHeight() < 1)
                continue;
            auto texture = std::make_unique<CGLTexture>();
            texture->LoadFromImage(*picture, 100, false);
            m_nexradPictures.push_back({std::move(texture), file});
        }
    for (const SNexradPicture& picture : m_nexradPictures) {
        const CChartRect& area = picture.file->GetRect();
        const POINT a = Project(builder, CChartPoint(area.GetNorth(), area.GetWest()), origin);
        const POINT b = Project(builder, CChartPoint(area.GetSouth(), area.GetEast()), origin);
        gl.DrawTexturedRect(*picture.texture, RECT{a.x, a.y, b.x, b.y});
    }
}

void CDUATSOpenGLLayer::DrawMetarFlags(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin,
                                       const CDuatsMapPrefs& s, double mapAngleDeg)
{
    CMetarList* metars = s.GetMetarList();
    if (!metars)
        return;
    metars->UpdateFlightCategories(s.GetLIFRVisibility(), s.GetLIFROvercastLayer(), s.GetIFRVisibility(),
                                   s.GetIFROvercastLayer(), s.GetMVFRVisibility(), s.GetMVFROvercastLayer());
    // The worst first, so that it keeps the place where flags would overlap.
    for (const int category : {CWeatherCommon::kCategoryLIFR, CWeatherCommon::kCategoryIFR,
                               CWeatherCommon::kCategoryMVFR, CWeatherCommon::kCategoryNone,
                               CWeatherCommon::kCategoryUnknown}) {
        CGDImage flag(kFlagWidth, kFlagHeight);
        MakeStationFlag(flag, FlightCategoryColor(category), "WX");
        CGLTexture texture;
        texture.LoadFromImage(flag, 100, false);
        for (int i = 0; i < metars->GetSize(); ++i) {
            const CMetar* metar = metars->GetMetar(i);
            if (!metar || metar->m_nFlightCategory != category)
                continue;
            // The flag hangs right of and below its station on the screen.
            const POINT p = Project(builder, metar->GetPosition(), origin);
            const COpenGLOb::SQuad flagQuad =
                UprightQuad({p.x, p.y, p.x + kFlagWidth, p.y + kFlagHeight}, p, mapAngleDeg);
            const SImageRect region = Bounds(flagQuad);
            if (!IsInside(*m_pHitImage, p) || !IsFree(*m_pHitImage, region))
                continue;
            gl.DrawTextureQuad(texture, flagQuad.topLeft, flagQuad.topRight, flagQuad.bottomLeft,
                               flagQuad.bottomRight);
            const int tip = m_tips.Add(new CTipElement(metar->m_strRawText, 0, 0, 0, 0, ""));
            MarkRegion(*m_pHitImage, region, tip);
        }
    }
}

template <class Value>
void CDUATSOpenGLLayer::DrawNumbers(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin,
                                    const CDuatsMapPrefs& s, double mapAngleDeg, Value value)
{
    const CMetarList* metars = s.GetMetarList();
    const CGDImage* picture = builder.GetTipImage();
    if (!metars || !picture)
        return;
    for (int i = 0; i < metars->GetSize(); ++i) {
        const CMetar* metar = metars->GetMetar(i);
        const std::optional<std::string> text = metar ? value(*metar) : std::nullopt;
        if (!text)
            continue;
        const POINT p = Project(builder, metar->GetPosition(), origin);
        if (!IsInside(*picture, p))
            continue;
        // Black on a white outline, upright on the screen.
        for (const POINT offset : {POINT{-1, -1}, POINT{1, -1}, POINT{-1, 1}, POINT{1, 1}})
            gl.DrawTextRotated(POINT{p.x + offset.x, p.y + offset.y}, *text, -mapAngleDeg, 14, 0xFFFFFF, -1);
        gl.DrawTextRotated(p, *text, -mapAngleDeg, 14, 0, -1);
    }
}

void CDUATSOpenGLLayer::DrawWindBarbs(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin,
                                      const CDuatsMapPrefs& s)
{
    const CMasterWindList* winds = s.GetWindList();
    const CWindsList* stations = winds && winds->GetSize() > 0 ? winds->GetList(0) : nullptr;
    if (!stations)
        return;
    for (int i = 0; i < stations->GetSize(); ++i) {
        const CWinds* station = stations->GetWinds(i);
        if (!station)
            continue;
        int direction = 0, speed = 0;
        station->GetWindAtAltitude(s.GetWindAlt(), direction, speed);
        if (speed == 0)
            continue;
        gl.DrawTextureRotated(Project(builder, station->GetPosition(), origin), BarbTexture(speed), direction);
    }
}
