#include "AccessibilityBus.h"
#include "SessionBusProbe.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace Brisko::Platform;
using namespace std::chrono_literals;

namespace {

constexpr const char* AddressVariable = "DBUS_SESSION_BUS_ADDRESS";

enum class Bus { Silent, Answering, HangingUp };

/// A stand-in for the session bus on a Unix socket, for one connection. A silent one never takes
/// it from the system's queue; an answering one replies to the first step of the protocol as a bus
/// does; one that hangs up closes it unanswered.
class FakeBus {
public:
    FakeBus(const std::string& name, bool abstract, Bus behaviour)
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const std::size_t offset = abstract ? 1 : 0;
        std::memcpy(address.sun_path + offset, name.data(), name.size());
        const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + name.size() + (abstract ? 0 : 1));
        _listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::bind(_listener, reinterpret_cast<const sockaddr*>(&address), length) != 0 || ::listen(_listener, 8) != 0)
            ADD_FAILURE() << "cannot listen on " << name << ": " << std::strerror(errno);
        if (behaviour != Bus::Silent)
            _server = std::thread([this, behaviour] { Serve(behaviour); });
    }

    ~FakeBus()
    {
        // Wakes a server still waiting for its connection.
        ::shutdown(_listener, SHUT_RDWR);
        if (_server.joinable())
            _server.join();
        ::close(_listener);
    }

private:
    void Serve(Bus behaviour)
    {
        const int connection = ::accept(_listener, nullptr, nullptr);
        if (connection < 0)
            return;
        if (behaviour == Bus::Answering) {
            char request[256];
            if (::recv(connection, request, sizeof request, 0) > 0) {
                const char reply[] = "OK 0123456789abcdef0123456789abcdef\r\n";
                ::send(connection, reply, sizeof reply - 1, MSG_NOSIGNAL);
            }
            // Open until the client hangs up, as a bus keeps it.
            while (::recv(connection, request, sizeof request, 0) > 0) {
            }
        }
        ::close(connection);
    }

    int _listener = -1;
    std::thread _server;
};

/// Restores the variables the probe reads and writes.
class SavedEnvironment {
public:
    SavedEnvironment()
        : _address(Get(AddressVariable))
        , _runtime(Get("XDG_RUNTIME_DIR"))
    {
    }
    ~SavedEnvironment()
    {
        Set(AddressVariable, _address);
        Set("XDG_RUNTIME_DIR", _runtime);
    }

    static void Set(const char* name, const std::optional<std::string>& value)
    {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }

private:
    static std::optional<std::string> Get(const char* name)
    {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }

    std::optional<std::string> _address;
    std::optional<std::string> _runtime;
};

struct ProbeCase {
    const char* label;
    /// Sets up the bus in the directory and the environment that names it; gives the bus.
    std::function<std::unique_ptr<FakeBus>(const std::string& directory)> setUp;
    bool passedOver;
};

void PrintTo(const ProbeCase& probe, std::ostream* out)
{
    *out << probe.label;
}

std::unique_ptr<FakeBus> NamedBus(const std::string& path, const std::string& address, Bus behaviour)
{
    ::setenv(AddressVariable, address.c_str(), 1);
    return std::make_unique<FakeBus>(path, false, behaviour);
}

class SessionBusProbeTest : public ::testing::TestWithParam<ProbeCase> {};

}

// A session bus that took connections and never answered once kept the window from showing for
// minutes, and no termination signal ended the program meanwhile.
TEST_P(SessionBusProbeTest, OnlyABusThatTakesTheConnectionAndKeepsSilentIsPassedOver)
{
    SavedEnvironment saved;
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const auto bus = GetParam().setUp(directory.path().toStdString());
    const std::string before = std::getenv(AddressVariable) ? std::getenv(AddressVariable) : "";

    testing::internal::CaptureStderr();
    PassOverSilentSessionBus(300ms);
    const std::string told = testing::internal::GetCapturedStderr();

    const char* after = std::getenv(AddressVariable);
    if (GetParam().passedOver) {
        EXPECT_STREQ(after, "disabled:");
        EXPECT_NE(told.find("does not answer"), std::string::npos) << told;
        EXPECT_NE(told.find(directory.path().toStdString()), std::string::npos) << told;
    } else {
        EXPECT_EQ(after ? std::string(after) : std::string(), before);
        EXPECT_EQ(told, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buses, SessionBusProbeTest,
    ::testing::Values(
        ProbeCase { "Silent",
                    [](const std::string& dir) { return NamedBus(dir + "/bus", "unix:path=" + dir + "/bus", Bus::Silent); },
                    true },
        ProbeCase { "SilentBehindEscapesAndOtherKeys",
                    [](const std::string& dir) {
                        return NamedBus(dir + "/a-bus", "unix:guid=0123,path=" + dir + "/a%2dbus;tcp:host=localhost,port=1",
                                        Bus::Silent);
                    },
                    true },
        ProbeCase { "SilentAbstract",
                    [](const std::string& dir) {
                        ::setenv(AddressVariable, ("unix:abstract=" + dir + "/abstract").c_str(), 1);
                        return std::make_unique<FakeBus>(dir + "/abstract", true, Bus::Silent);
                    },
                    true },
        ProbeCase { "SilentInTheRuntimeDirectoryWhenNoneIsNamed",
                    [](const std::string& dir) {
                        ::unsetenv(AddressVariable);
                        ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
                        return std::make_unique<FakeBus>(dir + "/bus", false, Bus::Silent);
                    },
                    true },
        ProbeCase { "Answering",
                    [](const std::string& dir) { return NamedBus(dir + "/bus", "unix:path=" + dir + "/bus", Bus::Answering); },
                    false },
        ProbeCase { "HangingUp",
                    [](const std::string& dir) { return NamedBus(dir + "/bus", "unix:path=" + dir + "/bus", Bus::HangingUp); },
                    false },
        ProbeCase { "Absent",
                    [](const std::string& dir) {
                        ::setenv(AddressVariable, ("unix:path=" + dir + "/none").c_str(), 1);
                        return std::unique_ptr<FakeBus>();
                    },
                    false },
        ProbeCase { "OfAnotherKind",
                    [](const std::string& dir) { return NamedBus(dir + "/bus", "tcp:host=localhost,port=1;unix:path=" + dir + "/bus", Bus::Silent); },
                    false }),
    [](const auto& info) { return std::string(info.param.label); });

namespace {

/// In a child process: connects to the bus as the accessibility bridge does, with the environment
/// as the probe leaves it after a silent bus.
[[noreturn]] void ConnectToThePassedOverBus()
{
    ::alarm(20);
    ::setenv(AddressVariable, "disabled:", 1);
    ConnectAccessibilityBus();
    std::_Exit(0);
}

}

// What the probe leaves must fail the library's connection at once rather than try elsewhere.
TEST(SessionBusProbe, ThePassedOverBusFailsTheConnectionAtOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ConnectToThePassedOverBus(), ::testing::ExitedWithCode(0), "");
}
