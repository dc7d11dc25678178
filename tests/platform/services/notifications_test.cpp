// The desktop notification schedule lives in the preference store: it
// survives restarts, reports what fell due while the game was closed, and
// keeps unreadable data aside. The scripted form records what was asked.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/services/notifications/ScriptedNotifications.h"
#include "platform/services/notifications/StoredNotifications.h"
#include "ServiceBench.h"

namespace tarvolo {
namespace {

const NotificationChannel kNewDay{"NewDayNotif", "NewDay Channel", "Generic notifications"};
const NotificationChannel kThreeDay{"ThreeDayNotif", "ThreeDay Channel", "Generic notifications"};

class StoredNotificationsTest : public ::testing::Test {
 protected:
  // With the clock stopped, time moves only through advance(), so fire times and due checks do not
  // depend on how long a test takes.
  StoredNotificationsTest() { bench.clock.setRunning(false); }
  // A fresh start of the game on the same store.
  StoredNotifications& start() {
    // The previous service is destroyed here, so references returned by earlier start() calls must
    // not be used afterwards. Only what reached the bench's preference store carries over.
    service = std::make_unique<StoredNotifications>();
    service->attach(bench.context());
    return *service;
  }
  Notification reminder(const NotificationChannel& ch, const char* title, double days) {
    return {ch.id, title, "Hey Ninja!", bench.clock.now().addDays(days), "icon_0", "icon_1"};
  }
  // Channels are registered first because schedule() returns 0 for an unknown channel; an accepted
  // notification gets an id above 0.
  void scheduleBoth(StoredNotifications& n) {
    n.registerChannel(kNewDay);
    n.registerChannel(kThreeDay);
    EXPECT_GT(n.schedule(reminder(kNewDay, "Daily Reward Claim", 1)), 0);
    EXPECT_GT(n.schedule(reminder(kThreeDay, "Tarvolo", 3)), 0);
  }

  testkit::ServiceBench bench;
  std::unique_ptr<StoredNotifications> service;
};

TEST_F(StoredNotificationsTest, ScheduleSurvivesARestart) {
  scheduleBoth(start());
  // This is a copy, which the comparison needs: the next start() destroys the service the list
  // came from.
  const auto before = service->pending();

  StoredNotifications& again = start();
  auto after = again.pending();
  ASSERT_EQ(after.size(), 2u);
  for (size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].channelId, before[i].channelId);
    EXPECT_EQ(after[i].title, before[i].title);
    EXPECT_EQ(after[i].text, before[i].text);
    EXPECT_TRUE(after[i].fireTime.identical(before[i].fireTime));
    EXPECT_EQ(after[i].smallIcon, "icon_0");
    EXPECT_EQ(after[i].largeIcon, "icon_1");
  }
  // Channels are stored as well, and in order of registration: the restarted service knows both
  // without registering them again.
  ASSERT_EQ(again.channels().size(), 2u);
  EXPECT_EQ(again.channels()[1].name, "ThreeDay Channel");
  EXPECT_TRUE(again.dueAtStart().empty());

  // Cancelling has to reach the store too, otherwise the next start would bring the notifications
  // back.
  again.cancelAll();
  EXPECT_TRUE(start().pending().empty());
}

TEST_F(StoredNotificationsTest, ReportsWhatFellDueWhileClosedAndDropsIt) {
  scheduleBoth(start());
  // Two days fall between the two fire times: the one set for day 1 is due, the one for day 3 is
  // still pending.
  bench.clock.advance(Duration::days(2));
  // The capture starts before the restart because due notifications are logged while the service
  // attaches.
  log::LogCapture capture;
  StoredNotifications& later = start();
  ASSERT_EQ(later.dueAtStart().size(), 1u);
  EXPECT_EQ(later.dueAtStart()[0].title, "Daily Reward Claim");
  EXPECT_TRUE(capture.contains("notification due"));
  EXPECT_TRUE(capture.contains("Daily Reward Claim"));
  ASSERT_EQ(later.pending().size(), 1u);
  EXPECT_EQ(later.pending()[0].title, "Tarvolo");

  // The second start already removed the due entry from the store, so a third start at the same
  // time finds nothing to report and still keeps the later one.
  StoredNotifications& third = start();
  EXPECT_TRUE(third.dueAtStart().empty());  // shown once only
  EXPECT_EQ(third.pending().size(), 1u);
}

TEST_F(StoredNotificationsTest, RefusesAnUnknownChannelAndNeverReusesIds) {
  StoredNotifications& n = start();
  log::LogCapture capture;
  // No channel is registered yet, so the call returns 0, logs the channel's id and adds nothing to
  // the schedule.
  EXPECT_EQ(n.schedule(reminder(kNewDay, "Daily Reward Claim", 1)), 0);
  EXPECT_TRUE(capture.contains("no channel 'NewDayNotif'"));
  EXPECT_TRUE(n.pending().empty());

  n.registerChannel(kNewDay);
  int first = n.schedule(reminder(kNewDay, "a", 1));
  n.cancelAll();
  // The id sequence outlasts both cancelAll() and a restart. If it began again at the start, the
  // second id would equal the first instead of exceeding it.
  int second = start().schedule(reminder(kNewDay, "b", 1));
  EXPECT_GT(second, first);
}

TEST_F(StoredNotificationsTest, UnreadableStoreIsKeptAsideNotLost) {
  // The damaged text is planted before start(), so the service meets it when it loads.
  bench.prefs->setString(StoredNotifications::kPendingKey, "{not json");
  log::LogCapture capture;
  StoredNotifications& n = start();
  EXPECT_TRUE(n.pending().empty());
  EXPECT_TRUE(capture.contains("kept under 'sys.notifications.pending.corrupt'"));
  EXPECT_EQ(bench.prefs->getString("sys.notifications.pending.corrupt"), "{not json");

  // One bad entry among good ones: the good one stays scheduled.
  n.registerChannel(kNewDay);
  n.schedule(reminder(kNewDay, "good", 1));
  auto stored = nlohmann::json::parse(bench.prefs->getString(StoredNotifications::kPendingKey));
  // This entry is valid JSON, but its fire time cannot be read as a date, so it must be dropped on
  // its own without taking the good entry with it.
  stored.push_back({{"id", 99}, {"channel", "NewDayNotif"}, {"fireTime", "someday"}});
  bench.prefs->setString(StoredNotifications::kPendingKey, stored.dump());
  StoredNotifications& again = start();
  ASSERT_EQ(again.pending().size(), 1u);
  EXPECT_EQ(again.pending()[0].title, "good");
  // The key for damaged data gathers text rather than replacing it: the earlier unreadable store
  // and the new bad entry are both found there.
  const std::string aside = bench.prefs->getString("sys.notifications.pending.corrupt");
  EXPECT_NE(aside.find("{not json"), std::string::npos);
  EXPECT_NE(aside.find("someday"), std::string::npos);
}

TEST(ScriptedNotificationsTest, RecordsChannelsScheduleAndCancels) {
  ScriptedNotifications n;
  ScriptedClock clock;
  n.registerChannel(kNewDay);
  n.registerChannel(kNewDay);  // again: still one channel
  EXPECT_EQ(n.channels().size(), 1u);
  // This channel was never registered, so the scripted form refuses with 0 just as the stored one
  // does.
  EXPECT_EQ(n.schedule({kThreeDay.id, "Tarvolo", "text", clock.now().addDays(3), "icon_0", "icon_1"}), 0);
  EXPECT_GT(n.schedule({kNewDay.id, "Daily Reward Claim", "text", clock.now().addDays(1), "icon_0", "icon_1"}), 0);
  EXPECT_EQ(n.pending().size(), 1u);
  n.cancelAll();
  EXPECT_TRUE(n.pending().empty());
  EXPECT_EQ(n.cancelCount(), 1);
  // scheduled() is a history of accepted requests and keeps its entry after cancelAll(), whereas
  // pending() is emptied. The refused request is in neither.
  EXPECT_EQ(n.scheduled().size(), 1u);
}

}  // namespace
}  // namespace tarvolo
