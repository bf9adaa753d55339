// The page windows' browser cannot start its sandbox when the tests run as
// root (as in containers); it is switched off for the test program only,
// before any browser starts.

#include <QByteArray>
#include <QtGlobal>

namespace {

const bool kSandboxOff = qputenv("QTWEBENGINE_DISABLE_SANDBOX", QByteArrayLiteral("1"));

} // namespace
