/*
 * Checks how the start-up component gets analytics ready: it needs the SDK's dependencies, then an
 * instance id, either saved earlier or requested and awaited, and then sets the flag that lets
 * events through. A recording SDK takes the place of the real one, and the tests steer it through
 * its status and its instance id request.
 */
#include "engine/assets/Preferences.h"
#include "services/analytics/QP_LogFirebase.h"
#include "services/revenue/RecordingAnalytics.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using engine::Prefs;

class QP_LogFirebaseTest : public test::WorldTest {
protected:
    // Default member initializers run before the constructor's body, so analytics exists here
    // although it is declared below.
    QP_LogFirebaseTest() { world->Provide<platform::AnalyticsSdk>(analytics); }

    QP_LogFirebase& Launch() {
        Make(R"({"components": [{"type": "QP_LogFirebase"}, {"type": "FirebaseEventParameter"}]})");
        // Two steps are enough for a start that has nothing to wait for.
        Step(2);
        return *QP_LogFirebase::Instance();
    }

    std::shared_ptr<test::RecordingAnalytics> analytics = std::make_shared<test::RecordingAnalytics>();
};

TEST_F(QP_LogFirebaseTest, ACachedIdNeedsNoWaitAndIsNeverRefreshed) {
    Prefs().SetString("FB_PseudoId", "cached");
    // The request has a result but is not marked completed, so a start that waited for it would
    // not become ready within Launch.
    analytics->instanceId->result = "fresh";
    QP_LogFirebase& start = Launch();
    EXPECT_TRUE(start.inited);
    EXPECT_TRUE(start.firebaseInitialized);
    EXPECT_EQ(Prefs().GetString("FB_PseudoId"), "cached");
}

TEST_F(QP_LogFirebaseTest, TheInstanceIdIsAwaitedWithoutLimitThenSaved) {
    QP_LogFirebase& start = Launch();
    // Sent before the start has finished, so it must not reach the SDK.
    start.LogEventWithString("too_early");
    Wait(120);
    EXPECT_FALSE(start.firebaseInitialized);
    EXPECT_TRUE(analytics->events.empty());

    analytics->instanceId->result = "instance-7";
    analytics->instanceId->completed = true;
    Step();
    EXPECT_TRUE(start.firebaseInitialized);
    EXPECT_EQ(Prefs().GetString("FB_PseudoId"), "instance-7");
    start.LogEventWithString("ready");
    // Stops the test here if nothing was recorded, as back() on an empty vector is undefined.
    ASSERT_FALSE(analytics->events.empty());
    EXPECT_EQ(analytics->events.back().first, "ready");
}

TEST_F(QP_LogFirebaseTest, AFailedIdRequestIsLoggedAndAnalyticsStartsAnyway) {
    analytics->instanceId->failed = true;
    analytics->instanceId->error = "cancelled";
    analytics->instanceId->completed = true;
    QP_LogFirebase& start = Launch();
    EXPECT_TRUE(log.Has("[Firebase] GetAnalyticsInstanceId failed: cancelled"));
    EXPECT_TRUE(start.firebaseInitialized);
    // No id is stored after a failure, so the next start has to request one again.
    EXPECT_FALSE(Prefs().HasKey("FB_PseudoId"));
}

TEST_F(QP_LogFirebaseTest, MissingDependenciesLeaveTheRunWithoutAnalytics) {
    analytics->status = platform::DependencyStatus::UnavailableMissing;
    log.Allow("Could not resolve all Firebase dependencies: UnavailableMissing");
    QP_LogFirebase& start = Launch();
    Wait(5);
    EXPECT_FALSE(start.inited);
    EXPECT_FALSE(start.firebaseInitialized);
}

TEST_F(QP_LogFirebaseTest, LevelEventsCarryThreeDigits) {
    Prefs().SetString("FB_PseudoId", "cached");
    Launch();
    QP_LogFirebase::LevelStart(7);
    QP_LogFirebase::LevelWin(123);
    // Other events may come first, so the two are read from the end of the list. The level number
    // is padded to three digits: 7 becomes 007, while 123 stays as it is.
    ASSERT_GE(analytics->events.size(), 2U);
    EXPECT_THAT(analytics->events[analytics->events.size() - 2].first, testing::EndsWith("level_start_007"));
    EXPECT_THAT(analytics->events.back().first, testing::EndsWith("level_win_123"));
}

}  // namespace
}  // namespace game
