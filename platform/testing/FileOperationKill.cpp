// Stops a multi-file job between two of its file operations. A test program
// linked with this file takes the C library's rename, unlink, remove and
// rmdir calls here (std::filesystem and the program's own writers make
// theirs through them); until a job is run killed, each does just what the C
// library's does. In the child of RunJobKilledAtFileOperation the n-th of
// them kills the child before it is made, as a power cut between two renames
// would.

#include "KilledWriter.h"

#include <fcntl.h>
#include <sys/syscall.h>

namespace {

int killAtOperation = 0;   // 0: never; set only in the child
int operationsMade = 0;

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
    const pid_t child = ::fork();
    if (child < 0)
        return EWriterEnd::kFailed;
    if (child == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        killAtOperation = operation;
        bool done = false;
        try {
            done = work();
        } catch (...) {
        }
        ::_exit(done ? 0 : 1);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return EWriterEnd::kFailed;
    }
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return EWriterEnd::kKilled;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? EWriterEnd::kFinished : EWriterEnd::kFailed;
}
