#include "HitsWnd.h"

#include "CockpitSources.h"
#include "DataFileFolders.h"
#include "HitsPrefs.h"
#include "IApplication.h"
#include "InflightCodes.h"
#include "MapGlobals.h"
#include "RendererGlobals.h"
#include "TerrainViewWnd.h"

#include <QMouseEvent>

namespace {

STerrainSources TerrainSources()
{
    static const CDataFileFolders folders;
    const SMapGlobals& map = MapGlobals();
    STerrainSources sources;
    sources.dataPath = map.dataFolder;
    sources.folders = &folders;
    sources.mapTiles = map.mapTiles;
    sources.terrain = g_pTerrainTiles;
    sources.trip = CockpitSources().trip ? CockpitSources().trip : map.trip;
    return sources;
}

}  // namespace

CHitsWnd::CHitsWnd(CHitsPrefs* settings, QWidget* parent)
    : QWidget(parent), m_pOwnSettings(settings ? nullptr : std::make_unique<CHitsPrefs>()),
      m_pTerrain(new CTerrainViewWnd(settings ? settings : m_pOwnSettings.get(), TerrainSources(), this))
{
    setObjectName("HITSWnd");
    // Taps on the view select this window, as on the cockpit's other windows.
    m_pTerrain->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pTerrain->show();
}

// The view reads the settings to its end, so it goes first.
CHitsWnd::~CHitsWnd()
{
    delete m_pTerrain;
}

void CHitsWnd::OnAppNotify(int code, void* data)
{
    // The view repaints for every notification, a GPS fix among them.
    m_pTerrain->OnAppNotify(code, data);
}

void CHitsWnd::resizeEvent(QResizeEvent*)
{
    m_pTerrain->setGeometry(rect());
}

void CHitsWnd::mousePressEvent(QMouseEvent* event)
{
    if (IApplication* app = AfxGetApp())
        app->Notify(inflight::kWindowPressed, static_cast<QWidget*>(this));
    QWidget::mousePressEvent(event);
}
