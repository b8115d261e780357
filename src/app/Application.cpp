/*
 * Fills a world with its services and settings, then sends it to the first scene. The constructor
 * does all the filling, so both are in place before a scene can be asked for. ReadAhead may be
 * left out; if used, it goes before Start.
 */
#include "app/Application.h"

#include "app/BuildInfo.h"
#include "engine/scene/SceneLoader.h"
#include "platform/ads/house/HouseAds.h"
#include "platform/analytics/journal/JournalServices.h"
#include "services/project/InformationProjectDataBase.h"
#include "services/revenue/QP_CustomBidding.h"

namespace app {
namespace {

// Shared by ReadAhead and Start, which must name the same scene for the early read to be of use.
constexpr auto FirstScene = "BeginScene";

}  // namespace

Application::Application(engine::WorldOptions options, const Settings& settings) : _world(std::move(options)) {
    _world.Provide<engine::HttpClient>(std::make_shared<engine::HttpClient>(settings.network));
    InstallDevice(settings);
    _world.Provide<platform::RemoteConfigService>(
        std::make_shared<platform::DesktopRemoteConfig>(settings.remoteConfig));
    // Assigning through Get writes into the objects that the world itself holds, so later readers
    // of this world find this run's settings there.
    _world.Get<platform::TrackerSettings>() = settings.tracker;
    _world.Get<game::SdkKeys>() = settings.sdkKeys;
    _world.Get<game::BuildStamp>().date = build::Date;
    _world.Get<game::RegionLookupSettings>() = settings.regionLookup;
    platform::HouseAds::Install(settings.ads);
    platform::InstallJournalServices(_world);
}

void Application::ReadAhead() { _world.Get<engine::SceneLoader>().LoadAsync(FirstScene); }

void Application::Start() { _world.Get<engine::SceneLoader>().Load(FirstScene); }

void Application::InstallDevice(const Settings& settings) {
    // Provide hands back the device now held by the world, and the addresses are registered with
    // that one.
    auto& device = _world.Provide<platform::Device>(std::make_shared<platform::DesktopDevice>(settings.device));
    for (const std::string& address : settings.Addresses()) {
        device.DependOn(address);
    }
}

}  // namespace app
