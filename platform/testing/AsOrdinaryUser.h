#pragma once
// Runs a piece of a test as an ordinary user, so that a folder whose
// permissions were taken away cannot be read: root reads every folder. The
// tree the work touches is handed to that user first.

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

// The exit code of work, run in a child process (as "nobody" when the test
// runs as root); -1 when the child did not end normally, 100 when it could
// not become that user. The work answers through its exit code only.
inline int RunAsOrdinaryUser(const std::filesystem::path& tree, const std::function<int()>& work)
{
    constexpr uid_t kNobody = 65534;
    const bool asRoot = ::geteuid() == 0;
    if (asRoot) {
        if (::lchown(tree.c_str(), kNobody, kNobody) != 0)
            return 100;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(tree))
            if (::lchown(entry.path().c_str(), kNobody, kNobody) != 0)
                return 100;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        if (asRoot && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(100);
        ::_exit(work());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
