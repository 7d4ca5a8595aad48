// A Tavrix chip on the kernel's own HID stack: it creates a HID device through
// /dev/uhid with the chips' IDs and one vendor-defined feature report, answers
// every Set_Report request and logs each report it takes as a line of hex
// bytes, the way `download --dry-run` prints them.
//
//   tavrix-chip-emulator --vendor-id ID [--product-id ID] [--log FILE]
//                        [--refuse K] [--unplug-at K]
//
// --refuse K answers the request K (from 0) with an I/O error and takes the
// rest; --unplug-at K destroys the device when request K comes, leaving it
// unanswered, as a chip pulled out of its socket. SIGTERM or SIGINT destroys
// the device and ends.
//
// Built statically, so that the test's small guest needs nothing else for it.

#include <linux/uhid.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Vendor-defined usage page, one application collection and a feature report
// without a report ID: six data bytes, enough for the long form's address and
// four image bytes.
constexpr std::uint8_t reportDescriptor[] = {
    0x06, 0x00, 0xFF, // Usage Page (Vendor Defined 0xFF00)
    0x09, 0x01,       // Usage (1)
    0xA1, 0x01,       // Collection (Application)
    0x09, 0x02,       //   Usage (2)
    0x15, 0x00,       //   Logical Minimum (0)
    0x26, 0xFF, 0x00, //   Logical Maximum (255)
    0x75, 0x08,       //   Report Size (8)
    0x95, 0x06,       //   Report Count (6)
    0xB1, 0x02,       //   Feature (Data, Variable, Absolute)
    0xC0,             // End Collection
};

volatile std::sig_atomic_t stopRequested = 0;

extern "C" void onStop(int) {
    stopRequested = 1;
}

struct Options {
    unsigned vendorId = 0x10000; // none given
    unsigned productId = 0x0100;
    const char* log = nullptr;
    long refuse = -1;
    long unplugAt = -1;
};

[[noreturn]] void usage(const char* why) {
    std::fprintf(stderr, "tavrix-chip-emulator: %s\n", why);
    std::exit(2);
}

unsigned parseId(const char* text) {
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 0);
    if (!*text || *end || value > 0xFFFF)
        usage("an ID is a number from 0 to 0xffff");
    return static_cast<unsigned>(value);
}

long parseIndex(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!*text || *end || value < 0)
        usage("a request index is a number from 0");
    return value;
}

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            usage(("missing the value of " + arg).c_str());
        const char* value = argv[++i];
        if (arg == "--vendor-id")
            options.vendorId = parseId(value);
        else if (arg == "--product-id")
            options.productId = parseId(value);
        else if (arg == "--log")
            options.log = value;
        else if (arg == "--refuse")
            options.refuse = parseIndex(value);
        else if (arg == "--unplug-at")
            options.unplugAt = parseIndex(value);
        else
            usage(("unknown option " + arg).c_str());
    }
    if (options.vendorId > 0xFFFF)
        usage("--vendor-id is needed");
    return options;
}

bool writeEvent(int fd, const uhid_event& event) {
    const ssize_t written = write(fd, &event, sizeof event);
    if (written != static_cast<ssize_t>(sizeof event)) {
        std::fprintf(stderr, "tavrix-chip-emulator: writing to /dev/uhid: %s\n",
                     std::strerror(errno));
        return false;
    }
    return true;
}

bool create(int fd, const Options& options) {
    uhid_event event{};
    event.type = UHID_CREATE2;
    std::snprintf(reinterpret_cast<char*>(event.u.create2.name), sizeof event.u.create2.name,
                  "Tavrix chip %04x:%04x", options.vendorId, options.productId);
    std::snprintf(reinterpret_cast<char*>(event.u.create2.uniq), sizeof event.u.create2.uniq,
                  "EMU-%04x", options.productId);
    std::memcpy(event.u.create2.rd_data, reportDescriptor, sizeof reportDescriptor);
    event.u.create2.rd_size = sizeof reportDescriptor;
    event.u.create2.bus = BUS_USB;
    event.u.create2.vendor = options.vendorId;
    event.u.create2.product = options.productId;
    return writeEvent(fd, event);
}

void destroy(int fd) {
    uhid_event event{};
    event.type = UHID_DESTROY;
    writeEvent(fd, event);
}

void logReport(std::FILE* log, const std::uint8_t* data, std::size_t size) {
    if (!log)
        return;
    for (std::size_t i = 0; i < size; ++i)
        std::fprintf(log, i ? " %02x" : "%02x", data[i]);
    std::fputc('\n', log);
    std::fflush(log);
}

} // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    struct sigaction action {};
    action.sa_handler = onStop;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);

    std::FILE* log = options.log ? std::fopen(options.log, "w") : nullptr;
    if (options.log && !log) {
        std::fprintf(stderr, "tavrix-chip-emulator: %s: %s\n", options.log, std::strerror(errno));
        return 1;
    }
    const int fd = open("/dev/uhid", O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        std::fprintf(stderr, "tavrix-chip-emulator: /dev/uhid: %s\n", std::strerror(errno));
        return 1;
    }
    if (!create(fd, options))
        return 1;

    long requests = 0;
    while (!stopRequested) {
        pollfd entry{fd, POLLIN, 0};
        if (poll(&entry, 1, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        uhid_event event{};
        const ssize_t got = read(fd, &event, sizeof event);
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            break;
        }
        switch (event.type) {
        case UHID_SET_REPORT: {
            const long index = requests++;
            if (index == options.unplugAt) {
                destroy(fd);
                close(fd);
                if (log)
                    std::fclose(log);
                return 0;
            }
            uhid_event reply{};
            reply.type = UHID_SET_REPORT_REPLY;
            reply.u.set_report_reply.id = event.u.set_report.id;
            if (index == options.refuse) {
                reply.u.set_report_reply.err = EIO;
            } else {
                reply.u.set_report_reply.err = 0;
                logReport(log, event.u.set_report.data,
                          std::min<std::size_t>(event.u.set_report.size, UHID_DATA_MAX));
            }
            writeEvent(fd, reply);
            break;
        }
        case UHID_GET_REPORT: {
            // Nothing is ever read from a chip.
            uhid_event reply{};
            reply.type = UHID_GET_REPORT_REPLY;
            reply.u.get_report_reply.id = event.u.get_report.id;
            reply.u.get_report_reply.err = EIO;
            writeEvent(fd, reply);
            break;
        }
        default:
            break;
        }
    }
    destroy(fd);
    close(fd);
    if (log)
        std::fclose(log);
    return 0;
}
