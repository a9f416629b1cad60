#include "SessionBusProbe.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace Brisko::Platform {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* AddressVariable = "DBUS_SESSION_BUS_ADDRESS";
/// An address of a kind that libdbus does not know: every connection to it fails at once.
constexpr const char* NoBus = "disabled:";

struct UnixSocket {
    sockaddr_un address {};
    socklen_t length = 0;
};

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Values in a bus address escape bytes as %XX.
std::optional<std::string> Unescaped(std::string_view value)
{
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            text += value[i];
            continue;
        }
        if (i + 2 >= value.size() || HexDigit(value[i + 1]) < 0 || HexDigit(value[i + 2]) < 0)
            return std::nullopt;
        text += char(HexDigit(value[i + 1]) * 16 + HexDigit(value[i + 2]));
        i += 2;
    }
    return text;
}

std::optional<UnixSocket> SocketNamed(const std::string& name, bool abstract)
{
    UnixSocket socket;
    socket.address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (name.empty() || offset + name.size() >= sizeof socket.address.sun_path)
        return std::nullopt;
    std::memcpy(socket.address.sun_path + offset, name.data(), name.size());
    socket.length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + name.size() + (abstract ? 0 : 1));
    return socket;
}

// The socket of the first address in the list, which libdbus tries first; only Unix sockets are
// probed.
std::optional<UnixSocket> FirstUnixSocket(std::string_view addresses)
{
    const std::string_view first = addresses.substr(0, addresses.find(';'));
    constexpr std::string_view Kind = "unix:";
    if (first.substr(0, Kind.size()) != Kind)
        return std::nullopt;
    std::string_view keys = first.substr(Kind.size());
    while (!keys.empty()) {
        const std::string_view pair = keys.substr(0, keys.find(','));
        keys.remove_prefix(std::min(keys.size(), pair.size() + 1));
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = pair.substr(0, equals);
        if (key != "path" && key != "abstract")
            continue;
        if (const auto name = Unescaped(pair.substr(equals + 1)))
            return SocketNamed(*name, key == "abstract");
        return std::nullopt;
    }
    return std::nullopt;
}

// Where libdbus looks when the environment names no bus: the user's bus in the runtime directory.
std::optional<std::string> RuntimeDirectoryBus()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return std::nullopt;
    const std::string path = std::string(runtime) + "/bus";
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode))
        return std::nullopt;
    return "unix:path=" + path;
}

bool ReadableBefore(int descriptor, Clock::time_point deadline)
{
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd watched { descriptor, POLLIN, 0 };
        const int ready = ::poll(&watched, 1, int(left.count()));
        if (ready != 0 && !(ready < 0 && errno == EINTR))
            return true;
    }
}

enum class Connection { Made, Refused, NotTaken };

// A listener that does not take connections leaves its queue full, where libdbus's own connect
// would wait for good.
Connection Connect(int descriptor, const UnixSocket& bus, Clock::time_point deadline)
{
    for (;;) {
        if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&bus.address), bus.length) == 0)
            return Connection::Made;
        if (errno != EAGAIN && errno != EINTR)
            return Connection::Refused;
        if (Clock::now() >= deadline)
            return Connection::NotTaken;
        ::usleep(20'000);
    }
}

std::string Hello()
{
    // The protocol's first step: a zero byte, then a request to be known as this user, whose
    // number is sent as hexadecimal ASCII.
    std::string hello(1, '\0');
    hello += "AUTH EXTERNAL ";
    for (const char digit : std::to_string(::getuid())) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", unsigned(digit));
        hello += hex;
    }
    return hello + "\r\n";
}

// False only for a bus that is there and keeps silent; one that refuses the connection or closes
// it fails libdbus at once, as it should.
bool Answers(const UnixSocket& bus, std::chrono::milliseconds answerWithin)
{
    const auto deadline = Clock::now() + answerWithin;
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (descriptor < 0)
        return true;
    ::fcntl(descriptor, F_SETFD, FD_CLOEXEC);
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) | O_NONBLOCK);
    bool answers = true;
    switch (Connect(descriptor, bus, deadline)) {
    case Connection::Made: {
        const std::string hello = Hello();
        answers = ::send(descriptor, hello.data(), hello.size(), MSG_NOSIGNAL) != ssize_t(hello.size())
            || ReadableBefore(descriptor, deadline);
        break;
    }
    case Connection::Refused:
        break;
    case Connection::NotTaken:
        answers = false;
        break;
    }
    ::close(descriptor);
    return answers;
}

}

void PassOverSilentSessionBus(std::chrono::milliseconds answerWithin)
{
    const char* named = std::getenv(AddressVariable);
    const std::optional<std::string> address = named && *named ? std::optional<std::string>(named) : RuntimeDirectoryBus();
    if (!address)
        return;
    const std::optional<UnixSocket> bus = FirstUnixSocket(*address);
    if (!bus || Answers(*bus, answerWithin))
        return;
    std::fprintf(stderr,
                 "Brisko: the session bus at \"%s\" does not answer; the game starts without it, so "
                 "assistive tools cannot reach it.\n",
                 address->c_str());
    ::setenv(AddressVariable, NoBus, 1);
}

}
