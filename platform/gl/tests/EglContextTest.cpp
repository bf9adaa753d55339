#include "EglContext.h"
#include "GLContextChecks.h"

namespace {

std::unique_ptr<CGLContext> MakeEglContext()
{
    return CEglContext::Create();
}

INSTANTIATE_TEST_SUITE_P(Egl, GLContextTest, testing::Values(&MakeEglContext),
                         [](const auto&) { return std::string("Surfaceless"); });

} // namespace
