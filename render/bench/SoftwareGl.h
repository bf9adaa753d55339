#pragma once
// The renderer's globals for a benchmark: a surfaceless EGL master context
// and the list of text items, set while the object lives.

#include "EglContext.h"
#include "GDTextItemList.h"
#include "RendererGlobals.h"

#include <memory>

class SoftwareGl {
public:
    SoftwareGl() : m_master(CEglContext::Create())
    {
        if (m_master) {
            g_pMasterGLContext = m_master.get();
            g_pTextItems = &m_texts;
        }
    }
    ~SoftwareGl()
    {
        g_pTextItems = nullptr;
        m_texts.DeleteAll();
        g_pMasterGLContext = nullptr;
    }
    SoftwareGl(const SoftwareGl&) = delete;
    SoftwareGl& operator=(const SoftwareGl&) = delete;

    bool IsReady() const { return m_master != nullptr; }

private:
    std::unique_ptr<CEglContext> m_master;
    CGDTextItemList m_texts;
};
