// What the configuration service answers, fetched and activated as at start-up, then read into the game's values
// and its level swaps.
#include "core/config/ConfigData.h"
#include "core/levels/LevelSwapConfig.h"
#include "platform/config/RemoteConfigService.h"
#include "support/FuzzWorld.h"

namespace {

using platform::RemoteConfigService;

// An empty optional leaves the field alone, so a key the service gives no value for keeps what
// ConfigData was constructed with. The cast lets a getter's number type differ from the field's.
template <class Fetched, class Value>
void Assign(const std::optional<Fetched>& fetched, Value& value) {
    if (fetched) {
        value = static_cast<Value>(*fetched);
    }
}

void ReadValue(const std::string& key, int& value) { Assign(RemoteConfigService::Current().GetInteger(key), value); }
void ReadValue(const std::string& key, bool& value) { Assign(RemoteConfigService::Current().GetBool(key), value); }
void ReadValue(const std::string& key, double& value) { Assign(RemoteConfigService::Current().GetDouble(key), value); }
void ReadValue(const std::string& key, std::string& value) {
    Assign(RemoteConfigService::Current().GetString(key), value);
}

// Gives up after ten frames, a sixth of a second of world time, so an answer that never arrives
// cannot hang the run. The caller goes on either way.
void Await(engine::World& world, const platform::RemoteTask& task) {
    for (int frame = 0; frame < 10 && !task.IsDone(); ++frame) {
        world.Step(1.0 / 60);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld& shared = fuzz::FuzzWorld::Get();
    shared.Write("config/remote.json", fuzz::TextOf(data, size));
    RemoteConfigService& service = RemoteConfigService::Current();
    Await(shared.world(), service.Fetch());
    Await(shared.world(), service.Activate());

    game::ConfigData values;
    for (const game::ConfigKey& key : game::ConfigKeys()) {
        // The visit unpacks which member the key points to, and that member's type picks the
        // ReadValue overload. A field of a type other than int, bool, double or string needs an
        // overload of its own before this compiles.
        std::visit([&](auto field) { ReadValue(std::string(key.name), values.*field); }, key.field);
    }
    // Comes after the loop, since the swaps are built from two of the values just read. Levels -1
    // and 0 are looked up as well.
    game::LevelSwapConfig::Build(values.LevelSwapFrom, values.LevelSwapTo);
    for (int level = -1; level <= 41; ++level) {
        static_cast<void>(game::LevelSwapConfig::Resolve(level));
    }
    return 0;
}
