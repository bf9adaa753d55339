// The page windows' browser cannot start its sandbox when the tests run as
// root (as in containers); it is switched off for the test program only,
// before any browser starts.

#include <QByteArray>
#include <QtGlobal>

namespace {

const bool kSandboxOff = qputenv("QTWEBENGINE_DISABLE_SANDBOX", QByteArrayLiteral("1"));

} // namespace

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The browser library frees some of its own objects with a size other than
// the one they were made with; under AddressSanitizer that check is left to
// the programs without a browser.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
#endif
#endif
