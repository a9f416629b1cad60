// Runs a program and prints the milliseconds from just before its start to the first picture that
// one of its top-level windows receives on the X server (the first damage the server reports), then
// ends it. Usage: FirstFrame PROGRAM [ARGUMENTS...]
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int TimeoutMs = 30000;

using Clock = std::chrono::steady_clock;

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

int Fail(const char* message)
{
    std::fprintf(stderr, "FirstFrame: %s\n", message);
    return 2;
}

void Stop(pid_t child)
{
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

/// Watches the creation of top-level windows: every child of the root window is one here, since the
/// server runs no window manager.
void WatchNewWindows(xcb_connection_t* connection, xcb_window_t root)
{
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so that the watch is in place before the program starts.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}

int main(int argc, char** argv)
{
    if (argc < 2)
        return Fail("usage: FirstFrame PROGRAM [ARGUMENTS...]");
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return Fail("cannot reach the X server");
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present)
        return Fail("the X server has no DAMAGE extension");
    ReplyPtr<xcb_damage_query_version_reply_t> version(
        xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr), &std::free);
    if (!version)
        return Fail("the DAMAGE extension does not answer");
    WatchNewWindows(connection, xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        return Fail("cannot start the program");
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    pollfd watch{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (true) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (!event) {
            if (xcb_connection_has_error(connection)) {
                Stop(child);
                return Fail("lost the X server");
            }
            const int waited = int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
            if (waited >= TimeoutMs || poll(&watch, 1, TimeoutMs - waited) == 0) {
                Stop(child);
                return Fail("no window was drawn in time");
            }
            continue;
        }
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(connection);
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            const auto elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            std::free(event);
            Stop(child);
            std::printf("%.1f\n", elapsed);
            return 0;
        }
        std::free(event);
    }
}
