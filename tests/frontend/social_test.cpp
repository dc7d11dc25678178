// The level select's ways of bringing players back and spreading the game,
// used as a player uses them: the reminders scheduled at every visit and by
// the settings switch, the share button that pays gems once, and the
// community link offered once level 20 is won.
#include <gtest/gtest.h>

#include "frontend/FacebookController.h"
#include "frontend/PushNotifications.h"
#include "frontend/WebAddresses.h"
#include "platform/Log.h"
#include "platform/audio/NullAudio.h"
#include "platform/services/ScriptedServices.h"
#include "platform/text/Text.h"
#include "testkit/UiKit.h"
#include "worldmap/LevelSelectFixture.h"

namespace tarvolo {
namespace {

using testkit::LevelSelectFixture;

// A level select fixture that can be visited more than once. The tests act through taps on the
// screen's parts and then read what the engine's preferences and its scripted services recorded.
// Both belong to the engine rather than to the scene, so their records carry over from one visit
// to the next.
struct Social : LevelSelectFixture {
  ScriptedServices& services() { return *engine->services().scripted(); }
  // Loads the level select again in the running engine, which makes it a second visit and not a
  // second start. The screen pointer has to be looked up again, because the old one belongs to the
  // scene that was replaced.
  void reopen() {
    ASSERT_TRUE(engine->scenes().loadSceneNow("OverWorldUI"));
    engine->runFrames(4);
    screen = engine->findObjectOfType<LevelSelectUI>();
    ASSERT_NE(screen, nullptr);
  }
  // Asks for the state in the hierarchy, so a part also counts as hidden when only one of its
  // parents is switched off.
  bool onScreen(const std::string& path) { return part(path).activeInHierarchy(); }
};

// ------------------------------------------------------------------ reminders

TEST_F(Social, EveryVisitSchedulesTheTwoRemindersAfresh) {
  open();
  auto& notes = services().notifications();
  ASSERT_EQ(notes.channels().size(), 2u);
  for (const NotificationChannel& c : notes.channels()) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(c.name, c.id == "NewDayNotif" ? "NewDay Channel" : "ThreeDay Channel");
    EXPECT_EQ(c.description, "Generic notifications");
    EXPECT_EQ(c.importance, NotificationImportance::Default);
  }
  // Held by value on purpose: day and threeDays refer into this copy and are still read after the
  // second visit has replaced the pending list.
  const auto pending = notes.pending();
  ASSERT_EQ(pending.size(), 2u);
  const Notification& day = pending[0];
  const Notification& threeDays = pending[1];
  EXPECT_EQ(day.channelId, "NewDayNotif");
  EXPECT_EQ(day.title, "Daily Reward Claim");
  EXPECT_EQ(day.text, "Hey Ninja, Get Your Daily Reward!");
  EXPECT_EQ(threeDays.channelId, "ThreeDayNotif");
  EXPECT_EQ(threeDays.title, "Tarvolo");
  EXPECT_EQ(threeDays.text, "Hey Ninja, Dont forget your missions!");
  for (const Notification* n : {&day, &threeDays}) {
    EXPECT_EQ(n->smallIcon, "icon_0");
    EXPECT_EQ(n->largeIcon, "icon_1");
  }
  // An exact match is possible only if both fire times are counted from one reading of the clock:
  // one day and three days after it.
  EXPECT_EQ(threeDays.fireTime - day.fireTime, Duration::days(2)) << "scheduled at the same moment";
  // The clock may have moved on a little since the reminders were scheduled, so the distance can
  // fall short of a day by up to 5 s but may not exceed it.
  const Duration ahead = day.fireTime - services().clock().now();
  EXPECT_LE(ahead, Duration::days(1));
  EXPECT_GE(ahead, Duration::days(1) - Duration::seconds(5)) << "a day from the visit";

  // The next visit, a day later, moves both on and leaves no third.
  services().clock().advance(Duration::hours(20));
  // Only 20 of the first reminder's 24 hours have passed, so both old reminders would still be
  // pending if the new visit did not cancel them.
  reopen();
  ASSERT_EQ(notes.pending().size(), 2u);
  // The new reminder should fire about 20 hours after the old one; asking for more than 19 leaves
  // room for the frames in between.
  EXPECT_GT(notes.pending()[0].fireTime, day.fireTime + Duration::hours(19));
  // The scheduled list keeps the cancelled ones too: two visits with two reminders each make 4, of
  // which 2 are pending.
  EXPECT_EQ(notes.scheduled().size(), 4u);
}

TEST_F(Social, TheSettingsSwitchCancelsTheRemindersAndTheyStayOffUntilTurnedOn) {
  open();
  auto& notes = services().notifications();
  tap(part("BottomBar/Settings"));
  tap(part("SettingsWindow/Panel/NotifsRow/Switch"));
  // The stored value runs against intuition: 1 means reminders are off and 0 means they are on.
  EXPECT_EQ(engine->prefs().getInt(keys::Notifications), 1);
  EXPECT_TRUE(notes.pending().empty()) << "off cancels every pending reminder";

  reopen();
  EXPECT_TRUE(notes.pending().empty()) << "a later visit does not remind a player who turned reminders off";

  // The reload brought the screen back with its settings window closed, so it has to be opened
  // before the switch can be pressed.
  tap(part("BottomBar/Settings"));
  tap(part("SettingsWindow/Panel/NotifsRow/Switch"));
  EXPECT_EQ(engine->prefs().getInt(keys::Notifications), 0);
  ASSERT_EQ(notes.pending().size(), 2u) << "on schedules both again";
  EXPECT_EQ(notes.pending()[0].channelId, "NewDayNotif");
  EXPECT_EQ(notes.pending()[1].channelId, "ThreeDayNotif");
}

TEST_F(Social, ASettingThatIsNeitherOnNorOffIsLoggedAndTheRemindersStay) {
  beforeLoad = [](PreferenceStore& prefs) { prefs.setInt(keys::Notifications, 7); };
  // The capture has to exist before open(), since the odd value is reported while the screen
  // loads.
  log::LogCapture capture;
  open();
  EXPECT_TRUE(capture.contains("\"Notifications\" holds 7"));
  // 7 is treated like on: only a stored 1 keeps the reminders from being scheduled in these tests.
  EXPECT_EQ(services().notifications().pending().size(), 2u);
  EXPECT_EQ(engine->prefs().getInt(keys::Notifications), 7) << "left for the settings page to show as it is";
}

// ------------------------------------------------------------------ sharing

struct Sharing : Social {
  // Presses the share button and lets the login, the 2 s wait and the share run.
  void share() {
    tap(part("BottomBar/Share"));
    // The 0.2 s beyond the wait lets the answer arrive and the reward be paid, so callers can
    // check the result at once.
    seconds(2.2f);
  }
};

TEST_F(Sharing, ASuccessfulSharePaysFourGemsOnceAndTheButtonStaysHidden) {
  // The second argument is the gems the player starts with, so a paid share must end at 10 + 4 =
  // 14.
  open(3, 10);
  ASSERT_TRUE(onScreen("BottomBar/Share"));
  NullAudio::of(engine->audio())->clearEvents();
  // No answer is queued here, and the scripted service then lets both the login and the share
  // succeed.
  share();
  auto& s = services().share();
  ASSERT_EQ(s.loginRequests().size(), 1u);
  EXPECT_EQ(s.loginRequests()[0], std::vector<std::string>{"public_profile"}) << "read permissions only";
  ASSERT_EQ(s.shared().size(), 1u);
  EXPECT_EQ(s.shared()[0].url, web::StorePage);
  EXPECT_EQ(s.shared()[0].title, "Tarvolo!");
  EXPECT_EQ(s.shared()[0].description, "Download Tarvolo Free on Google Play!");
  EXPECT_EQ(s.shared()[0].pictureUrl, web::PromoPicture);
  EXPECT_EQ(gems(), 14);
  EXPECT_EQ(engine->prefs().getInt(keys::HasFbShare), 1);
  EXPECT_FALSE(onScreen("BottomBar/Share"));
  // The label is checked apart from the balance, so a payment that leaves the old number on the
  // screen fails the test.
  EXPECT_EQ(engine->find("TopHud/Gems/Count")->getComponent<Text>()->getText(), "x14");
  const auto clips = NullAudio::of(engine->audio())->playedClips(false);
  EXPECT_NE(std::find(clips.begin(), clips.end(), "claimAchievement"), clips.end());

  reopen();
  EXPECT_FALSE(onScreen("BottomBar/Share")) << "hidden on later visits too";
  // The service outlives the scene, so these counts cover both visits: the first initialises it,
  // the second finds it ready and only activates it.
  EXPECT_EQ(s.initialiseCount(), 1);
  EXPECT_EQ(s.activateCount(), 1) << "a later visit reports the activation instead";
}

TEST_F(Sharing, AShareThatIsNotASuccessPaysNothingAndTheButtonCanBeUsedAgain) {
  struct Case {
    const char* name;
    ShareResult result;
    const char* logged;
  };
  auto answer = [](bool cancelled, const char* error, const char* postId) {
    ShareResult r;
    r.cancelled = cancelled;
    r.error = error;
    r.postId = postId;
    return r;
  };
  // Each row sets just one of the three fields. The last has no error and was not cancelled, yet
  // its post id alone keeps it from being paid.
  const Case cases[] = {
      {"cancelled", answer(true, "", ""), "something went wrong with FB share"},
      {"failed", answer(false, "network down", ""), "something went wrong with FB share"},
      {"with a post id", answer(false, "", "1234_5678"), "post id is: 1234_5678"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every round needs its own opening, because the round before ended with 14 gems and the
    // button hidden.
    open(3, 10);
    // One answer is queued for one share, so the second press below falls back to the default
    // success.
    services().share().queueShare(c.result);
    log::LogCapture capture;
    share();
    EXPECT_TRUE(capture.contains(c.logged));
    EXPECT_EQ(gems(), 10);
    EXPECT_EQ(engine->prefs().getInt(keys::HasFbShare), 0);
    ASSERT_TRUE(onScreen("BottomBar/Share")) << "the button stays";
    share();  // and a second try that succeeds pays
    // 14 and not 18 shows that the first try added nothing.
    EXPECT_EQ(gems(), 14);
    EXPECT_FALSE(onScreen("BottomBar/Share"));
  }
}

TEST_F(Sharing, ARefusedLoginSharesNothingAndPressesOnTheWayAreIgnored) {
  open(3, 0);
  LoginResult refused;
  refused.cancelled = true;
  // The refusal serves the first login only; the next press logs in normally.
  services().share().queueLogin(refused);
  share();
  EXPECT_TRUE(services().share().shared().empty());
  ASSERT_TRUE(onScreen("BottomBar/Share"));

  // Three presses before the first share answers: one login, one share, one reward.
  tap(part("BottomBar/Share"));
  tap(part("BottomBar/Share"));
  engine->runFrames(30);
  // 30 frames are well inside the 2 s wait, so this press lands while the share is still on its
  // way.
  tap(part("BottomBar/Share"));
  seconds(2.2f);
  // One login is the refused one and the other belongs to the three presses together.
  EXPECT_EQ(services().share().loginRequests().size(), 2u);
  EXPECT_EQ(services().share().shared().size(), 1u);
  // The player started with no gems, so the balance is exactly one reward.
  EXPECT_EQ(gems(), FacebookController::kShareGems);
}

TEST_F(Sharing, AFlagThatIsNeitherSetNorClearIsLoggedAndOffersTheShare) {
  beforeLoad = [](PreferenceStore& prefs) { prefs.setInt(keys::HasFbShare, 5); };
  log::LogCapture capture;
  open(3, 0);
  EXPECT_TRUE(capture.contains("\"HasFbShare\" holds 5"));
  // 5 is handled like 0 here: the button is hidden for a stored 1, not for just any value other
  // than 0.
  EXPECT_TRUE(onScreen("BottomBar/Share"));
  EXPECT_EQ(engine->prefs().getInt(keys::HasFbShare), 5) << "left as it is until a share is paid";
}

// ------------------------------------------------------------------ community link

TEST_F(Social, TheCommunityLinkIsOfferedOnceLevelTwentyIsWon) {
  struct Case {
    const char* name;
    keys::StarFamily family;
    int level, stars;
    bool shown;
  };
  // The rows close in on the condition: three stars on level 19 are not enough, nor is level 20 in
  // the other star family, while a single star on the regular level 20 is.
  for (const Case& c : {Case{"fresh", keys::StarFamily::Regular, 20, 0, false},
                        Case{"level 19 only", keys::StarFamily::Regular, 19, 3, false},
                        Case{"level 20 in New Game Plus only", keys::StarFamily::NewGamePlus, 20, 2, false},
                        Case{"level 20 won", keys::StarFamily::Regular, 20, 1, true}}) {
    SCOPED_TRACE(c.name);
    // The row is captured by reference, which holds because open() runs this function within the
    // same round.
    beforeLoad = [&](PreferenceStore& prefs) { prefs.setInt(keys::levelStars(c.level, c.family), c.stars); };
    open();
    tap(part("BottomBar/Settings"));
    const std::string links = "SettingsWindow/Panel/Links/";
    EXPECT_EQ(onScreen(links + "Community"), c.shown);
    ASSERT_TRUE(onScreen(links + "Website"));
    if (!c.shown) {
      // The one link left sits in the middle of the row.
      auto site = testkit::screenCenterOf(*engine, part(links + "Website"));
      auto row = testkit::screenCenterOf(*engine, part("SettingsWindow/Panel/Links"));
      // Both centres are optional and are read just below, so they must be known to exist first.
      ASSERT_TRUE(site && row);
      EXPECT_NEAR(site->x, row->x, 1.0f);
      continue;
    }
    tap(part(links + "Community"));
    // An exact list: the tap opens this one address and nothing else.
    EXPECT_EQ(services().urls().opened(), std::vector<std::string>{web::CommunityChat});
  }
}

}  // namespace
}  // namespace tarvolo
