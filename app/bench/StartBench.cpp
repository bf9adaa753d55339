// The program's start as a pilot sees it: from the process start to the
// first frame of the map with the sample route fitted, on the sample data
// set, by a pilot who has agreed to the licence before, in a home folder of
// its own for every start (no caches from an earlier one). The program says
// when it gets there with one line on standard error, asked for through
// QZ_REPORT_ROUTE_FITTED. Also counted: the resident memory at that moment.
//
// Needs an X display (xvfb-run -a -s "-screen 0 1600x1200x24"); a window
// manager (openbox) is started when there is one, so that the main window
// opens maximised as on a desktop.

#include "QzPaths.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kFittedLine = "route fitted on the map";
constexpr int kFittedWithinMs = 60000;

// Links in target to every file under source, folders made as real ones.
void LinkTree(const fs::path& source, const fs::path& target)
{
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
        const fs::path made = target / fs::relative(entry.path(), source);
        if (entry.is_directory())
            fs::create_directories(made);
        else if (!fs::exists(made))
            fs::create_symlink(entry.path(), made);
    }
}

// A folder of links to the sample data and the terrain tiles, as
// scripts/run.sh makes it.
fs::path MakeDataRoot(const fs::path& scratch)
{
    const fs::path root = scratch / "data-root";
    fs::create_directories(root);
    LinkTree(fs::path(qz::SourceDir()) / "data", root);
    if (fs::exists(qz::TerrainDataDir()))
        LinkTree(qz::TerrainDataDir(), root);
    return root;
}

// A home folder whose profile has agreed to this version's licence.
void MakeHome(const fs::path& home, const fs::path& runtime)
{
    fs::remove_all(home);
    fs::remove_all(runtime);
    fs::create_directories(home / ".config/Quazel");
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    std::ofstream(home / ".config/Quazel/Aurifal.ini")
        << "[License]\nShowIt=0\nLastVersionRan=" << QZ_PROJECT_VERSION << "\n";
}

pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment, int errorFd)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (errorFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, errorFd, 2);
    else
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : environment)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void End(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(100000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Reads the program's standard error until the line comes; false when the
// pipe closes or the time is up first.
bool WaitForLine(int fd, const std::string& line)
{
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kFittedWithinMs);
    while (text.find(line) == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd watched{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&watched, 1, static_cast<int>(left.count())) <= 0)
            return false;
        char buffer[4096];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0)
            return false;
        text.append(buffer, static_cast<std::size_t>(got));
        // Only the tail can hold the start of the line.
        if (text.size() > 2 * sizeof buffer)
            text.erase(0, text.size() - sizeof buffer);
    }
    return true;
}

double ResidentMb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string field; status >> field;)
        if (field == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
    return 0;
}

void BM_StartToFittedRoute(benchmark::State& state)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("needs an X display: run it under xvfb-run -a");
        return;
    }
    const fs::path program = qz::QzEngineProgram();
    if (!fs::exists(program)) {
        state.SkipWithError("the program is not built");
        return;
    }
    const fs::path scratch = fs::temp_directory_path() / ("qz-start-bench-" + std::to_string(getpid()));
    const fs::path dataRoot = MakeDataRoot(scratch);
    const fs::path home = scratch / "home";
    const fs::path runtime = scratch / "runtime";
    const std::string route = (fs::path(qz::SourceDir()) / "data/SeattleToEverett.dts").string();

    std::vector<std::string> environment{"DISPLAY=" + std::string(display), "HOME=" + home.string(),
                                         "XDG_RUNTIME_DIR=" + runtime.string(),
                                         "QZ_DATA_ROOT=" + dataRoot.string() + "/", "QZ_REPORT_ROUTE_FITTED=1",
                                         "LIBGL_ALWAYS_SOFTWARE=1", "QTWEBENGINE_DISABLE_SANDBOX=1"};
    for (const char* passed : {"PATH", "XAUTHORITY", "LANG"})
        if (const char* value = std::getenv(passed))
            environment.push_back(std::string(passed) + "=" + value);

    const pid_t windowManager = Spawn({"openbox"}, environment, -1);
    usleep(500000);
    double residentMb = 0;
    for (auto _ : state) {
        MakeHome(home, runtime);
        int pipeFds[2];
        if (pipe(pipeFds) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = Spawn({program.string(), route}, environment, pipeFds[1]);
        close(pipeFds[1]);
        const bool fitted = pid > 0 && WaitForLine(pipeFds[0], kFittedLine);
        const auto end = std::chrono::steady_clock::now();
        if (fitted)
            residentMb = ResidentMb(pid);
        End(pid);
        close(pipeFds[0]);
        if (!fitted) {
            state.SkipWithError("the program never showed the route fitted on the map");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["resident_MB"] = residentMb;
    End(windowManager);
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
}

BENCHMARK(BM_StartToFittedRoute)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
