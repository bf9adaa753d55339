// Stops a multi-file job between two of its file operations. A test program
// linked with this file takes the C library's rename, unlink, remove and
// rmdir calls here (std::filesystem and the program's own writers make
// theirs through them); until a job is run killed, each does just what the C
// library's does. In the child of RunJobKilledAtFileOperation the n-th of
// them kills the child before it is made, as a power cut between two renames
// would; in that of RunJobWithFailingRename a rename onto one name fails as a
// disk that errs would.

#include "KilledWriter.h"

#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/syscall.h>

namespace {

int killAtOperation = 0;   // 0: never; set only in the child
int operationsMade = 0;
std::string failingRenameTo;   // empty: none; set only in the child

void CountFileOperation()
{
    if (killAtOperation > 0 && ++operationsMade >= killAtOperation)
        ::kill(::getpid(), SIGKILL);
}

} // namespace

extern "C" {

int rename(const char* from, const char* to)
{
    CountFileOperation();
    if (!failingRenameTo.empty() && std::strcmp(to, failingRenameTo.c_str()) == 0) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}

int unlink(const char* path)
{
    CountFileOperation();
    return static_cast<int>(::syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}

int rmdir(const char* path)
{
    CountFileOperation();
    return static_cast<int>(::syscall(SYS_unlinkat, AT_FDCWD, path, AT_REMOVEDIR));
}

int remove(const char* path)
{
    CountFileOperation();
    const int result = static_cast<int>(::syscall(SYS_unlinkat, AT_FDCWD, path, 0));
    if (result == 0 || errno != EISDIR)
        return result;
    return static_cast<int>(::syscall(SYS_unlinkat, AT_FDCWD, path, AT_REMOVEDIR));
}

} // extern "C"

EWriterEnd RunJobKilledAtFileOperation(int operation, const std::function<bool()>& work)
{
    return RunWorkInChild([operation] { killAtOperation = operation; }, SIGKILL, work);
}

EWriterEnd RunJobWithFailingRename(const std::string& to, const std::function<bool()>& work)
{
    return RunWorkInChild([&to] { failingRenameTo = to; }, SIGKILL, work);
}
