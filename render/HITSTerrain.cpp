#include "HITSTerrain.h"

#include "GDImage.h"
#include "GLContext.h"
#include "NotifyCodes.h"
#include "RendererGlobals.h"

#include <GL/gl.h>

#include <cstdint>
#include <vector>

namespace {
// The grid takes this share of the patch's pixels along each side.
constexpr double kGridDetail = 0.4;
} // namespace

CHITSTerrain::CHITSTerrain(CHitsPrefs* settings, const STerrainSources& sources)
    : m_pSettings(settings), m_sources(sources)
{
}

CHITSTerrain::~CHITSTerrain()
{
    // The scene's texture goes with the context current.
    if (m_pContext && m_pContext->MakeCurrent()) {
        m_pManager.reset();
        m_pContext->DoneCurrent();
    }
}

bool CHITSTerrain::MakeCurrent(int width, int height)
{
    if (!m_pContext && g_pMasterGLContext)
        m_pContext = g_pMasterGLContext->CreateShared();
    if (!m_pContext)
        return false;
    if (width == m_lastWidth && height == m_lastHeight)
        return m_pContext->MakeCurrent();
    if (!m_pContext->SetRenderTarget(width, height))
        return false;
    m_lastWidth = width;
    m_lastHeight = height;
    return true;
}

void CHITSTerrain::InitGLState()
{
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The eye's matrix mirrors z, so the terrain's outer faces wind clockwise.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glEnable(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

std::unique_ptr<CGDImage> CHITSTerrain::Render(int width, int height, bool readBack)
{
    if (width < 1 || height < 1 || !MakeCurrent(width, height))
        return nullptr;
    if (!m_pManager) {
        m_pManager = std::make_unique<CTerrainManager>(m_pSettings, m_sources);
        m_pManager->BuildPatch();
        m_pManager->Init({0, 0, 0},
                         {CTerrainManager::kWorldSize, 160, CTerrainManager::kWorldSize}, kGridDetail);
    }
    InitGLState();
    glViewport(0, 0, width, height);
    m_pManager->Draw(width, height);

    std::unique_ptr<CGDImage> frame;
    std::vector<std::uint8_t> rgba;
    if (readBack && m_pContext->ReadPixels(rgba))
        frame = CGDImage::FromRGBA(rgba.data(), width, height);
    glFinish();
    m_pContext->DoneCurrent();
    return frame;
}

void CHITSTerrain::OnAppNotify(int code, void* data)
{
    if (!m_pManager)
        return;
    const int command = static_cast<int>(reinterpret_cast<std::intptr_t>(data));
    switch (code) {
    case NOTIFY_TERRAIN_STATUS_SETTINGS:
        if (m_pContext && m_pContext->MakeCurrent()) {
            m_pManager->OnViewCommand(command);
            m_pContext->DoneCurrent();
        }
        break;
    case NOTIFY_TERRAIN_SETTINGS:
        m_pManager->MoveCamera(command);
        break;
    case NOTIFY_TERRAIN_RESET:
        m_pManager->MarkStatusChanged();
        break;
    default:
        break;
    }
}
