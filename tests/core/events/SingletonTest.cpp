/*
 * Checks the ways to reach a shared object: a manager that a scene must contain, a service object
 * made on first use, a locator keyed by type, and the event hub. They differ in what happens when
 * nothing is there: the manager and the locator log and give null, while the service object is
 * created.
 */
#include "core/events/GameEventBus.h"
#include "core/events/KilnSingleton.h"
#include "core/events/ServiceLocator.h"
#include "core/events/Singleton.h"
#include "support/WorldTest.h"

namespace game {
namespace {

struct Manager : Singleton<Manager> {
    static constexpr std::string_view FullName = "Test.Manager";
};

struct Kiln : KilnSingleton<Kiln> {};

struct Service : IService {
    void Initialize() override {}
};

using SingletonTest = test::WorldTest;

TEST_F(SingletonTest, TheFirstManagerStaysUntilTheAppQuits) {
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(log.Count("[Singleton] Test.Manager không tìm thấy"), 1);

    Manager& first = engine::CreateObject("First").AddComponent<Manager>();
    // A Ref turns false once its component is destroyed, so it can be checked after the duplicate
    // is gone, where a plain reference would dangle.
    const Ref<Manager> second = engine::CreateObject("Second").AddComponent<Manager>();
    Step();
    EXPECT_EQ(Manager::Instance(), &first);
    EXPECT_FALSE(second);

    world->Quit();
    EXPECT_EQ(Manager::Instance(), nullptr);
    // Still one message: a lookup after the quit gives null without reporting it again.
    EXPECT_EQ(log.Count("không tìm thấy"), 1);
}

TEST_F(SingletonTest, AServiceObjectIsMadeOnceUnderItsTypeName) {
    Kiln& kiln = Kiln::Instance();
    kiln.SetParent("Services");
    EXPECT_EQ(&Kiln::Instance(), &kiln);
    EXPECT_EQ(kiln.object().name, "Kiln");
    EXPECT_EQ(kiln.object().parent()->name, "Services");
}

TEST_F(SingletonTest, TheLocatorKeepsTheLastServiceOfAType) {
    EXPECT_EQ(ServiceLocator::Get<Service>(), nullptr);
    EXPECT_TRUE(log.Has("Không tìm thấy service: Service."));

    // Only the second service is kept by name, so the comparison shows that the later registration
    // replaced the earlier one.
    const auto second = std::make_shared<Service>();
    ServiceLocator::Register(std::make_shared<Service>());
    ServiceLocator::Register(second);
    EXPECT_EQ(ServiceLocator::Get<Service>(), second);
    EXPECT_EQ(log.Count("Đang ghi đè"), 1);
}

TEST_F(SingletonTest, ClearingTheHubSparesInputActivity) {
    std::string heard;
    const engine::Object& owner = engine::CreateObject("Owner");
    GameEventBus::OnGameReady().Subscribe(owner, [&] { heard += "ready"; });
    GameEventBus::OnPlayerInputActivity().Subscribe(owner, [&] { heard += "input"; });
    // Both listeners have the same living owner, so it is the clearing alone that silences the
    // first.
    GameEventBus::ClearAllListeners();
    GameEventBus::FireGameReady();
    GameEventBus::FirePlayerInputActivity();
    EXPECT_EQ(heard, "input");
}

}  // namespace
}  // namespace game
