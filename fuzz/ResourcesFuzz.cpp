// The start-up resources read from the program's folder. The first byte
// picks the icon package (every icon decoded and looked up by name) or a
// mouse cursor file; the rest is the file.

#include "CursorMgr.h"
#include "FuzzFolder.h"
#include "IconList.h"

#include <QCursor>
#include <QGuiApplication>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // A cursor is made from a pixmap, which needs the application object.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& folder = FuzzFolder();
    if (size == 0)
        return 0;
    if (data[0] % 2 == 0) {
        WriteFuzzFile("images.dat", data + 1, size - 1);
        CIconList icons(folder + "/images.dat");
        volatile bool found = icons.FindImage("cessnaicon") != nullptr;
        (void)found;
        icons.DeleteAll();
    } else {
        WriteFuzzFile("fuzz.cur", data + 1, size - 1);
        volatile bool read = CCursorMgr::LoadCursorFile(folder + "/fuzz.cur") != nullptr;
        (void)read;
    }
    return 0;
}
