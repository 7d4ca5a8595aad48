// download --watch: a production bench's loop. It sleeps in poll() on the
// hot-plug notice, the chips that are done and Ctrl+C, and programs each chip
// as it arrives.

#include "document/CoreText.h"
#include "download/core/ChipWatch.h"
#include "download/core/HeldDevices.h"
#include "tool/TableToolChips.h"
#include "tool/TableToolCommon.h"
#include "tool/TableToolDownload.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <set>

namespace tavrix {
namespace {

// Without a hot-plug notice (no udev connection) the bus is listed again this
// often.
constexpr int rescanMs = 1000;
// How often the progress line is redrawn while chips are programmed.
constexpr int redrawMs = 100;

int stopPipe[2] = {-1, -1};

extern "C" void onStopSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(stopPipe[1], &byte, 1);
    errno = saved;
}

// Ctrl+C and SIGTERM ask the loop to stop: the chips being programmed finish
// and the summary is printed. A second Ctrl+C ends the program at once.
class StopSignals {
public:
    StopSignals() {
        if (pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        struct sigaction action {};
        action.sa_handler = onStopSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGINT, &action, &oldInt);
        sigaction(SIGTERM, &action, &oldTerm);
        installed = true;
    }
    ~StopSignals() {
        if (installed) {
            sigaction(SIGINT, &oldInt, nullptr);
            sigaction(SIGTERM, &oldTerm, nullptr);
        }
        for (int& fd : stopPipe)
            if (fd >= 0) {
                close(fd);
                fd = -1;
            }
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    int fd() const { return stopPipe[0]; }
    // Reads the signal's byte and lets the next one act as it would have.
    void acknowledge() {
        char bytes[16];
        while (read(stopPipe[0], bytes, sizeof bytes) > 0) {
        }
        if (installed) {
            sigaction(SIGINT, &oldInt, nullptr);
            sigaction(SIGTERM, &oldTerm, nullptr);
            installed = false;
        }
    }

private:
    struct sigaction oldInt {};
    struct sigaction oldTerm {};
    bool installed = false;
};

bool readable(const pollfd& entry) {
    return entry.fd >= 0 && (entry.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

// Chips with the right IDs that cannot be opened, each told once while it
// stays attached: without the udev rule a bench would otherwise wait in
// silence.
class UnopenableChips {
public:
    void tell(const HidController& bus, std::uint16_t vendorId, ProgressLine& progress) {
        std::set<std::string> now;
        for (const UnlistedChip& chip : unlistedChips(bus, vendorId)) {
            if (chip.reason.empty())
                continue;
            now.insert(chip.path);
            if (told.count(chip.path))
                continue;
            progress.clear();
            printToolError(fillArguments(coreText("TableTool", "%1: cannot be opened: %2"),
                                         {chip.path, chip.reason}));
            std::cerr << udevHintLine() << '\n';
        }
        told = std::move(now);
    }

private:
    std::set<std::string> told;
};

} // namespace

int watchForChips(const ToolOptions& options, std::uint16_t vendorId, HidController& bus,
                  VirtualBench* bench, const KeyTable& table, ChipResults& results,
                  ProgressLine& progress, const std::string& eventsLine) {
    StopSignals stop;
    ChipWatch watch(bus, vendorId, table.bytes, table.length);
    UnopenableChips unopenable;
    const std::size_t wanted = options.count.value_or(SIZE_MAX);
    std::size_t started = 0;
    bool stopping = false;

    if (!options.count)
        std::cerr << coreText("TableTool", "tavrix-table: programming each Tavrix chip as it is "
                                           "plugged in; Ctrl+C ends");
    else if (*options.count == 1)
        std::cerr << coreText("TableTool", "tavrix-table: programming each Tavrix chip as it is "
                                           "plugged in, 1 chip; Ctrl+C ends");
    else
        std::cerr << coreText("TableTool",
                              "tavrix-table: programming each Tavrix chip as it is plugged in, "
                              "%Ln chips; Ctrl+C ends",
                              nullptr, int(*options.count));
    std::cerr << std::endl;
    if (!eventsLine.empty())
        std::cerr << eventsLine << std::endl;

    // Chips attached before the watch began are programmed first.
    bus.refresh();
    if (bench)
        bench->plugNext();
    const auto programArrivals = [&] {
        if (!stopping && started < wanted)
            started += watch.programNewChips(wanted - started);
        unopenable.tell(bus, vendorId, progress);
    };
    programArrivals();

    while (watch.inProgress() > 0 || (!stopping && started < wanted)) {
        pollfd fds[] = {{stop.fd(), POLLIN, 0},
                        {watch.outcomeFd(), POLLIN, 0},
                        {stopping ? -1 : bus.eventFd(), POLLIN, 0}};
        int timeout = -1;
        if (watch.inProgress() > 0 && progress.onTerminal())
            timeout = redrawMs;
        else if (bus.eventFd() < 0 && !stopping)
            timeout = rescanMs;
        const int ready = poll(fds, std::size(fds), timeout);
        if (ready < 0 && errno != EINTR) {
            printToolError(fillArguments(coreText("TableTool", "cannot wait for chips: %1"),
                                         {std::strerror(errno)}));
            stopping = true;
        }
        if (readable(fds[0])) {
            stop.acknowledge();
            stopping = true;
            if (watch.inProgress() > 0) {
                progress.clear();
                std::cerr << coreText("TableTool", "tavrix-table: finishing the chips being "
                                                   "programmed; Ctrl+C again ends at once")
                          << std::endl;
            }
        }
        if (readable(fds[2]))
            bus.handleEvents();
        else if (ready == 0 && bus.eventFd() < 0)
            bus.refresh();
        while (const std::optional<ChipOutcome> outcome = watch.takeOutcome()) {
            results.record(*outcome);
            if (bench)
                bench->plugNext();
        }
        // With no log to prove it, a chip is better left unprogrammed.
        stopping = stopping || results.logFailed();
        programArrivals();
        if (watch.inProgress() > 0) {
            const auto [sent, total] = watch.progress();
            progress.show(progressText(watch.inProgress(), sent, total));
        }
    }
    results.printSummary();
    return results.exitStatus();
}

} // namespace tavrix
