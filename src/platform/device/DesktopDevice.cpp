/*
 * Answers the game's questions about its phone from a Linux machine: environment variables, system
 * files, network interfaces and the world's window. App and device facts are gathered once in the
 * constructor and stay fixed, while dpi, time offset and reachability are worked out on request.
 * Reachability goes through three stages: a pretended state, then the question whether any service
 * needs a network, then a measurement that is reused for a short while. Opening the store page or
 * the network settings ends in Launch, which starts a separate program and does not wait for it.
 */
#include "platform/device/DesktopDevice.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/Fields.h"
#include "engine/base/Text.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/World.h"

namespace platform {
namespace {

// How long one measurement is reused, so that asking several times a frame does not list the
// interfaces each time.
constexpr double ReachabilitySeconds = 0.25;
// The width of a phone 1080 pixels wide at 420 dots per inch, about 2.57 inches. A window whose
// shorter side is 540 pixels thus counts as 210 dpi.
constexpr float PhoneWidthInches = 1080.0F / 420;

#ifdef NDEBUG
constexpr bool DebugBuild = false;
#else
constexpr bool DebugBuild = true;
#endif

std::string UserLocale() {
    // In the order of precedence that POSIX gives these variables. An empty one counts as unset,
    // so the next is tried.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

/// "pt_BR.UTF-8" is "pt-BR".
std::string CultureOf(const std::string& locale) {
    // Cuts off the encoding and the modifier: "de_DE@euro" leaves "de_DE". "C.UTF-8" leaves "C",
    // which names no language and so becomes empty.
    const std::string name = locale.substr(0, locale.find_first_of(".@"));
    return name == "C" || name == "POSIX" ? "" : engine::text::ReplaceAll(name, "_", "-");
}

std::string HardwareFact(const std::string& name) {
    std::string line;
    std::getline(std::ifstream("/sys/class/dmi/id/" + name), line);
    // A file that is missing or unreadable leaves the line empty too, so the answer is never
    // empty.
    return line.empty() ? "unknown" : line;
}

std::string OperatingSystem() {
    utsname system{};
    uname(&system);
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

/// Thirty-two digits that differ from one build of the program to the next.
std::string BuildGuid() {
    struct stat program {};
    stat("/proc/self/exe", &program);
    return fmt::format("{:016x}{:016x}", program.st_mtim.tv_sec, program.st_size);
}

/// Thirty-two digits from the machine's id, mixed with the app's so that two apps cannot match their players up and
/// the machine's own id stays unseen.
std::string UniqueIdentifier(const std::string& applicationId) {
    std::ifstream file("/etc/machine-id");
    std::string machine;
    if (!std::getline(file, machine) || machine.empty()) {
        return {};
    }
    const std::string mixed = fmt::format("{}/{}", machine, applicationId);
    // FNV-1a over the same text from two starting values, the second being the first with its
    // halves swapped, gives two 64-bit numbers of sixteen digits each. The multiplication is meant
    // to wrap. A change to the text, the constants or the order gives every player a new
    // identifier.
    const auto fnv1a = [&mixed](std::uint64_t hash) {
        for (const char c : mixed) {
            // Without the cast, a negative char would be widened with ones and alter the upper
            // bits as well.
            hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
        }
        return hash;
    };
    return fmt::format("{:016x}{:016x}", fnv1a(0xcbf29ce484222325ULL), fnv1a(0x84222325cbf29ce4ULL));
}

Reachability MeasureReachability() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return Reachability::LocalNetwork;  // Not knowing must not lock the player out.
    }
    Reachability best = Reachability::NotReachable;
    for (const ifaddrs* link = first; link != nullptr; link = link->ifa_next) {
        // Both flags are tested at once: the link must be running and must not be loopback, which
        // is up even on a machine without a network.
        const bool connected = (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        // An interface may come without an address, hence the null check. One with several
        // addresses appears once for each.
        const int family = link->ifa_addr != nullptr ? link->ifa_addr->sa_family : AF_UNSPEC;
        if (connected && (family == AF_INET || family == AF_INET6)) {
            // Linux names mobile broadband interfaces with this prefix, such as "wwan0".
            const bool modem = std::string_view(link->ifa_name).starts_with("ww");
            // Relies on the order of the enumerators, from NotReachable up to LocalNetwork: with
            // both a modem and a cable connected, the cable wins.
            best = std::max(best, modem ? Reachability::MobileData : Reachability::LocalNetwork);
        }
    }
    freeifaddrs(first);
    return best;
}

}  // namespace

void DeviceSettings::Describe(engine::Fields& fields) {
    fields("applicationId", applicationId);
    fields("locale", locale);
    fields("dpi", dpi);
    fields("storeHost", storeHost);
    fields("pingAddress", pingAddress);
    fields("browserCommand", browserCommand);
    fields("networkSettingsCommand", networkSettingsCommand);
    // The identifier also names the default shared preferences, and the bridge refuses a name with
    // a slash.
    fields.Check(!applicationId.empty() && applicationId.find('/') == std::string::npos,
                 "applicationId must be a name such as org.example.game");
    fields.Check(!browserCommand.empty(), "browserCommand must name a program");
}

// The facts read _settings, not the parameter, which has been moved from by then. This needs
// _settings to stay declared before _app and _facts, as members are initialised in order of
// declaration.
DesktopDevice::DesktopDevice(DeviceSettings settings)
    : _settings(std::move(settings)),
      _app{.identifier = _settings.applicationId,
           .version = CLUEBLOOM_VERSION,
           .productName = "Cluebloom",
           .buildGuid = BuildGuid(),
           .platform = RuntimePlatform::Linux,
           .platformName = "Linux",
           .debugBuild = DebugBuild},
      // The maker stands for the device's name: the host name is often its owner's.
      _facts{.model = HardwareFact("product_name"),
             .name = HardwareFact("sys_vendor"),
             .operatingSystem = OperatingSystem(),
             .culture = CultureOf(_settings.locale.empty() ? UserLocale() : _settings.locale),
             .uniqueIdentifier = UniqueIdentifier(_settings.applicationId)} {}

void DesktopDevice::DependOn(const std::string& url) {
    // Once set, the flag stays set: a later local or empty address does not take the need for a
    // network back.
    _needsNetwork = _needsNetwork || (!url.empty() && !engine::IsLoopbackUrl(url));
}

float DesktopDevice::dpi() const {
    const engine::Vec2 screen = engine::CurrentWorld().screenSize();
    return _settings.dpi > 0 ? _settings.dpi : std::min(screen.x, screen.y) / PhoneWidthInches;
}

int DesktopDevice::utcOffsetSeconds() const {
    // Uses the engine's clock, so the offset is the one in force at the game's time, summer time
    // included. It counts seconds east of UTC: 25200 for UTC+7.
    const std::time_t now = std::chrono::system_clock::to_time_t(engine::Time().Now());
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

Reachability DesktopDevice::reachability() {
    // A pretended state wins even if the game needs no network.
    if (_pretended || !_needsNetwork) {
        return _pretended.value_or(Reachability::LocalNetwork);
    }
    if (const double now = engine::Time().realTime(); now >= _measureAgainAt) {
        _measured = MeasureReachability();
        _measureAgainAt = now + ReachabilitySeconds;
    }
    return _measured;
}

void DesktopDevice::OverrideReachability(std::optional<Reachability> pretended) {
    _pretended = pretended;
    // An empty optional equals no state, so ending the pretence also lets web requests through
    // again.
    engine::PerWorld<engine::HttpClient>().offline = pretended == Reachability::NotReachable;
}

std::string DesktopDevice::StorePageUrl() const {
    return _settings.storeHost.empty()
               ? ""
               : fmt::format("https://{}/store/apps/details?id={}", _settings.storeHost, _app.identifier);
}

void DesktopDevice::OpenUrl(const std::string& url) {
    const std::string page = StorePageUrl();
    if (page.empty()) {
        throw std::runtime_error(url.empty() ? "No store is set" : "No store is set to open " + url);
    }
    // The market address is accepted as another name for the page, but the browser is always given
    // the web address.
    if (url != page && url != "market://details?id=" + _app.identifier) {
        throw std::runtime_error("Only the app's store page opens, not " + url);
    }
    std::vector<std::string> command = _settings.browserCommand;
    command.push_back(page);
    Launch(std::move(command));
}

void DesktopDevice::OpenNetworkSettings() {
    if (_settings.networkSettingsCommand.empty()) {
        throw std::runtime_error("networkSettingsCommand is not set");
    }
    Launch(_settings.networkSettingsCommand);
}

void DesktopDevice::Launch(std::vector<std::string> command) {
    // waitpid answers 0 while a child still runs. Anything else means that it has ended and is now
    // collected, or is no longer ours, so it is dropped. Without this, ended programs would remain
    // as zombies for as long as the game runs.
    std::erase_if(_launched, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    // The spawn call wants writable strings and a null at the end. The pointers lead into command,
    // which is this function's own copy and must not change until the call returns. It needs at
    // least one word, the program's name.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    pid_t child = 0;
    // The error is the return value, not errno. It covers a program that cannot be started, not
    // one that starts and fails later.
    if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ); error != 0) {
        throw std::system_error(error, std::generic_category(), "Cannot start " + command[0]);
    }
    _launched.push_back(child);
}

}  // namespace platform
