// tavrix-table diff of two full Sylvo 20x12 tables as a whole process, as a
// user or git runs it: start, read both files, compare, print, exit.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// 240 positions of eight bytes, every one holding keys; `changed` positions
// from the first get other keys.
void writeSylvoTable(const std::filesystem::path& file, int changed) {
    std::ofstream out(file, std::ios::binary);
    out << ";=================================================\r\n"
           "; Tavrix Sylvo\r\n; 20x12 Matrix\r\n"
           ";=================================================\r\n\r\nkeys:\r\n";
    for (int position = 0; position < 20 * 12; ++position) {
        const int first = 0x04 + (position + (position < changed ? 7 : 0)) % 0x60;
        char line[96];
        std::snprintf(line, sizeof line, "\tdb $%02X, $%02X, $%02X, 0, 0, 0, 0, 0\t; %d\r\n", first,
                      0x04 + (first + 1) % 0x60, 0xE0 + position % 8, position);
        out << line;
    }
}

int runTool(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_DiffSylvo20x12(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tavrix-bench-diff-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    writeSylvoTable(dir / "a.asm", 0);
    writeSylvoTable(dir / "b.asm", static_cast<int>(state.range(0)));
    const std::vector<std::string> args = {TAVRIX_TABLE_TOOL, "diff", (dir / "a.asm").string(),
                                           (dir / "b.asm").string()};
    const int expected = state.range(0) == 0 ? 0 : 1;
    for (auto _ : state)
        if (runTool(args) != expected) {
            state.SkipWithError("tavrix-table diff did not answer as expected");
            break;
        }
    std::filesystem::remove_all(dir);
}
// Alike, a few keys changed, every key changed.
BENCHMARK(BM_DiffSylvo20x12)->Arg(0)->Arg(3)->Arg(240)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
