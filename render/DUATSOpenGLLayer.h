#pragma once
// The weather of the last DUATS briefing over an OpenGL map frame: the
// NEXRAD region pictures, one kind of station marker (flight-category flags,
// temperatures, dew points or spreads) and the winds aloft as barbs. Flags
// never overlap: where two would, the worse category is drawn and hovered.
// The hit picture and tip list describe the last frame for the map window's
// hover tips.

#include "CoreList.h"
#include "WeatherGLBaseLayer.h"

#include <memory>
#include <vector>

class CBuildImageBase;
class CDisplayMapPrefs;
class CDuatsMapPrefs;
class CGDImage;
class CGLTexture;
class CMetar;
class CNexradData;
class CNexradFile;
class COpenGLOb;

class CDUATSOpenGLLayer : public CWeatherGLBaseLayer {
public:
    static constexpr int kFlagWidth = 23;
    static constexpr int kFlagHeight = 13;

    CDUATSOpenGLLayer();
    ~CDUATSOpenGLLayer() override;

    // The NEXRAD set to show (the caller's; null: none); its pictures load
    // at the next frame.
    void SetNexradData(CNexradData* data);
    // Draws the switched-on weather over a map the frame turns by the angle
    // (track-up), flags and numbers upright; the context must be current.
    void Draw(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin, CDisplayMapPrefs& settings,
              double mapAngleDeg);

    // Null while no flags are shown.
    const CGDImage* GetHitImage() const { return m_pHitImage.get(); }
    // CTipElement items, one per flag drawn; the hit picture's values index it.
    const CCoreList& GetTips() const { return m_tips; }

private:
    struct SNexradPicture {
        std::unique_ptr<CGLTexture> texture;
        const CNexradFile* file;
    };

    void DrawNexrad(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin);
    void DrawMetarFlags(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin, const CDuatsMapPrefs& s,
                        double mapAngleDeg);
    // The temperature, dew point or spread markers: value gives the text
    // of a report, or nothing when it lacks the numbers.
    template <class Value>
    void DrawNumbers(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin, const CDuatsMapPrefs& s,
                     double mapAngleDeg, Value value);
    void DrawWindBarbs(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin, const CDuatsMapPrefs& s);

    std::unique_ptr<CGDImage> m_pHitImage;
    CCoreList m_tips;
    CNexradData* m_pNexrad = nullptr;
    std::vector<SNexradPicture> m_nexradPictures;
};
