// Starts a program and tells how long it took to show a window: the
// milliseconds from the start to the first viewable window whose name holds
// TITLE, found by asking the X server every half millisecond (a watch that
// starts a process of its own per look sees the window up to ten
// milliseconds late). Then, once the window has stood SETTLE milliseconds,
// the program's resident memory; then the program is ended.
//   window_watch TITLE SETTLE-MS PROGRAM [ARGUMENT...]
//   prints "MS KB"; exits 1 when no such window showed within ten seconds.

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string property(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name) {
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            x, xcb_get_property(x, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr),
        &std::free);
    if (!reply)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

// A viewable window under `parent` whose name holds `title`.
bool shows(xcb_connection_t* x, xcb_window_t parent, const std::string& title, xcb_atom_t netName) {
    const Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(x, xcb_query_tree(x, parent), nullptr), &std::free);
    if (!tree)
        return false;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    // All questions first, then the answers: one round trip a level.
    std::vector<xcb_get_window_attributes_cookie_t> asked;
    for (int i = 0; i < count; ++i)
        asked.push_back(xcb_get_window_attributes(x, children[i]));
    std::vector<xcb_window_t> viewable;
    for (int i = 0; i < count; ++i) {
        const Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(x, asked[static_cast<std::size_t>(i)], nullptr),
            &std::free);
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            viewable.push_back(children[i]);
    }
    for (const xcb_window_t window : viewable)
        if (property(x, window, XCB_ATOM_WM_NAME).find(title) != std::string::npos ||
            property(x, window, netName).find(title) != std::string::npos ||
            shows(x, window, title, netName))
            return true;
    return false;
}

long residentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: window_watch TITLE SETTLE-MS PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    const std::string title = argv[1];
    const int settleMs = std::atoi(argv[2]);
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fputs("window_watch: no X display\n", stderr);
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_atom_t netName = atom(x, "_NET_WM_NAME");

    const Clock::time_point start = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The program's own words would only be in the way of the figures.
        if (const int quiet = ::open("/dev/null", O_WRONLY); quiet >= 0) {
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
        }
        ::execvp(argv[3], argv + 3);
        std::perror("window_watch: exec");
        ::_exit(127);
    }
    bool found = false;
    while (!found && Clock::now() - start < std::chrono::seconds(10)) {
        found = shows(x, root, title, netName);
        if (!found)
            std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    const auto shownMs =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count() /
        1000.0;
    if (found) {
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
        std::printf("%.1f %ld\n", shownMs, residentKb(pid));
    }
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    xcb_disconnect(x);
    return found ? 0 : 1;
}
