// Wall-clock time of whole starts of kryonvel-cli: process start, program folder, the work of
// one call and the exit. Each repetition is one start; the median of 20 is what a script that
// calls the program thousands of times sees per call.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the program with its output discarded; false when it did not end with status 0.
bool runOnce(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string exe = KV_CLI_EXE;
    argv.push_back(exe.data());
    std::vector<std::string> copy = args;
    for (std::string& a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void start(benchmark::State& state, const std::vector<std::string>& args) {
    for (auto _ : state)
        if (!runOnce(args)) {
            state.SkipWithError("kryonvel-cli failed");
            break;
        }
}

void registerStart(const char* name, std::vector<std::string> args) {
    benchmark::RegisterBenchmark(name, [args](benchmark::State& s) { start(s, args); })
        ->Iterations(1)
        ->Repetitions(20)
        ->ComputeStatistics("min",
                            [](const std::vector<double>& v) {
                                double m = v.front();
                                for (double x : v)
                                    m = x < m ? x : m;
                                return m;
                            })
        ->ReportAggregatesOnly(true)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

const int kRegistered = [] {
    registerStart("Start/version", {"--version"});
    registerStart("Start/props_R134a_P_D", {"props", "R134a", "P_D", "273.15"});
    registerStart("Start/props_R449A_T_D", {"props", "R449A", "T_D", "300000"});
    registerStart("Start/select_tc_R134a",
                  {"select", "--family", "tc", "--refrigerant", "R134a", "--supply", "0", "--t0",
                   "-10", "--tc", "40", "--superheat", "10", "--useful-superheat", "7",
                   "--subcooling", "0", "--capacity", "10"});
    return 0;
}();

} // namespace
