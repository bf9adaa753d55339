#include "GLContextChecks.h"
#include "QtGLContext.h"

#include <QGuiApplication>

namespace {

std::unique_ptr<CGLContext> MakeQtContext()
{
    return CQtGLContext::Create();
}

INSTANTIATE_TEST_SUITE_P(Qt, GLContextTest, testing::Values(&MakeQtContext),
                         [](const auto&) { return std::string("Offscreen"); });

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
