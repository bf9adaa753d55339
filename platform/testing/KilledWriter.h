#pragma once
// Kills a writer half-way: the work runs in a child process whose files
// cannot grow past a byte count. The write that would pass it ends the child
// at once (SIGXFSZ, whose default action is to end the process like SIGKILL:
// no handler, no destructor, no flush), as a power cut or a kill would at
// that byte. The parent then looks at what the child left on the disk.
//
// A job of many files can also be stopped between two of its file
// operations (RunJobKilledAtFileOperation, in the qz_testing_fileops library),
// or see one of its renames fail (RunJobWithFailingRename).

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

enum class EWriterEnd { kKilled, kFinished, kFailed };

// Runs work in a child that prepare sets up first. kFinished when work
// returned true, kKilled when the signal killSignal ended the child, kFailed
// when work returned false or the child ended any other way.
inline EWriterEnd RunWorkInChild(const std::function<void()>& prepare, int killSignal,
                                 const std::function<bool()>& work)
{
    const pid_t child = ::fork();
    if (child < 0)
        return EWriterEnd::kFailed;
    if (child == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        prepare();
        bool done = false;
        try {
            done = work();
        } catch (...) {
        }
        // No destructors of the parent's objects run in the child.
        ::_exit(done ? 0 : 1);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return EWriterEnd::kFailed;
    }
    if (WIFSIGNALED(status) && WTERMSIG(status) == killSignal)
        return EWriterEnd::kKilled;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? EWriterEnd::kFinished : EWriterEnd::kFailed;
}

// Runs work in a child whose file writes stop at limitBytes per file.
// kFinished when work returned true, kFailed when it returned false or the
// child ended any other way, kKilled when the limit ended it.
inline EWriterEnd RunWriterKilledAt(std::uint64_t limitBytes, const std::function<bool()>& work)
{
    return RunWorkInChild(
        [limitBytes] {
            const rlimit size{static_cast<rlim_t>(limitBytes), static_cast<rlim_t>(limitBytes)};
            ::signal(SIGXFSZ, SIG_DFL);
            ::setrlimit(RLIMIT_FSIZE, &size);
        },
        SIGXFSZ, work);
}

// Runs work in a child that is killed (SIGKILL) just before its n-th file
// operation (rename, unlink, remove, rmdir; counted from 1), as a power cut
// between two renames would. kKilled when it got that far, kFinished when
// work returned true before, kFailed otherwise. A test walks n up from 1
// until the job finishes.
EWriterEnd RunJobKilledAtFileOperation(int operation, const std::function<bool()>& work);

// Runs work in a child in which every rename onto the path to (as the job
// writes it) fails with EIO, as on a disk that errs, and every other file
// operation is made. kFinished when work returned true, kFailed when it
// returned false or threw.
EWriterEnd RunJobWithFailingRename(const std::string& to, const std::function<bool()>& work);
