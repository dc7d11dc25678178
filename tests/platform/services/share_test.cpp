// Sharing: the desktop confirmation step and the scripted results.
#include <gtest/gtest.h>

#include <optional>

#include "platform/Log.h"
#include "platform/services/share/ConfirmedShare.h"
#include "platform/services/share/ScriptedShare.h"

namespace tarvolo {
namespace {

// Plays the dialog: it keeps the link and the answer function, so a test decides when the player
// presses yes or no. The function is kept after use, which lets a test press twice.
struct FakeShareOverlay : SharePresenter {
  void showShareConfirmation(const ShareLink& l, std::function<void(bool)> answerFn) override {
    link = l;
    answer = std::move(answerFn);
  }
  void hideShareConfirmation() override { ++hides; }
  std::optional<ShareLink> link;
  std::function<void(bool)> answer;
  int hides = 0;
};

const ShareLink kShareLink{"https://example.com/tarvolo", "Tarvolo!", "Download Tarvolo Free on Google Play!",
                      "https://example.com/promo.png"};

class ConfirmedShareTest : public ::testing::Test {
 protected:
  // Brings the service to the state where sharing works. The login result is delivered by frame(),
  // not by logIn(), so without the last call login would still be empty.
  void loggedIn() {
    share.initialise();
    share.setPresenter(&overlay);
    share.logIn({}, [this](const LoginResult& r) { login = r; });
    share.frame(0.016);
  }
  ConfirmedShare share;
  FakeShareOverlay overlay;
  std::optional<LoginResult> login;
  std::vector<ShareResult> results;
  ShareCallback record() {
    return [this](const ShareResult& r) { results.push_back(r); };
  }
};

TEST_F(ConfirmedShareTest, ConfirmingSharesWithoutPostId) {
  loggedIn();
  ASSERT_TRUE(login);
  EXPECT_TRUE(login->loggedIn);
  // The overlay is asked during this call, while the result waits for a frame after the answer.
  share.shareLink(kShareLink, record());
  ASSERT_TRUE(overlay.link);
  EXPECT_EQ(overlay.link->description, "Download Tarvolo Free on Google Play!");
  overlay.answer(true);
  EXPECT_TRUE(results.empty());  // delivered by the next frame
  share.frame(0.016);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].cancelled);
  EXPECT_TRUE(results[0].error.empty());
  // A confirmed share is recognised by having neither an error nor the cancelled flag; the post id
  // stays empty and cannot serve as proof of success.
  EXPECT_TRUE(results[0].postId.empty());
  EXPECT_EQ(overlay.hides, 1);
}

TEST(ConfirmedShareClipboard, AConfirmedShareCopiesTheLinksTextAndSaysWhetherItCould) {
  // Both runs expect the same text to be offered for copying. They differ only in what the copy
  // function returns, and so in which message is logged.
  for (bool copies : {true, false}) {
    SCOPED_TRACE(copies ? "copied" : "refused");
    std::vector<std::string> copied;
    ConfirmedShare share([&](const std::string& text) {
      copied.push_back(text);
      return copies;
    });
    FakeShareOverlay overlay;
    share.initialise();
    share.setPresenter(&overlay);
    // Null callbacks are accepted here and in shareLink(), for callers that do not need the
    // result.
    share.logIn({}, nullptr);
    share.frame(0.016);
    log::LogCapture capture;
    share.shareLink(kShareLink, nullptr);
    overlay.answer(false);
    EXPECT_TRUE(copied.empty()) << "a cancelled share copies nothing";
    share.shareLink(kShareLink, nullptr);
    overlay.answer(true);
    // The text is title, description and address joined by single spaces; the picture's address is
    // left out. One entry after two shares shows that only the confirmed one was copied.
    EXPECT_EQ(copied, std::vector<std::string>{"Tarvolo! Download Tarvolo Free on Google Play! https://example.com/tarvolo"});
    EXPECT_TRUE(capture.contains(copies ? "the link is copied to the clipboard" : "could not be copied to the clipboard"));
  }
}

TEST_F(ConfirmedShareTest, CancellingReportsCancelled) {
  loggedIn();
  share.shareLink(kShareLink, record());
  overlay.answer(false);
  // The first answer settles the request, so this one may neither add a second result nor turn the
  // cancellation into a share.
  overlay.answer(true);  // a second press after it closed does nothing
  share.frame(0.016);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].cancelled);
}

TEST_F(ConfirmedShareTest, RefusalsComeBackAsErrors) {
  share.logIn({}, [this](const LoginResult& r) { login = r; });
  share.shareLink(kShareLink, record());  // not initialised
  share.frame(0.016);
  ASSERT_TRUE(login);
  EXPECT_FALSE(login->loggedIn);
  EXPECT_FALSE(login->error.empty());

  share.initialise();
  // Login works without an overlay. That lets the next share get past the login step and fail for
  // want of a dialog, as the error checked at the end shows.
  share.logIn({}, nullptr);
  share.frame(0.016);
  share.shareLink(kShareLink, record());  // no overlay to confirm with
  share.setPresenter(&overlay);
  share.shareLink(kShareLink, record());
  // Taking the presenter away must settle the open question with an error; otherwise the caller
  // would wait for an answer that can no longer come.
  share.setPresenter(nullptr);  // overlay gone while it asked
  share.frame(0.016);
  ASSERT_EQ(results.size(), 3u);
  // A refusal differs from a cancellation: it carries an error text and leaves the cancelled flag
  // unset, so callers can tell the two apart.
  for (const auto& r : results) {
    EXPECT_FALSE(r.error.empty());
    EXPECT_FALSE(r.cancelled);
  }
  EXPECT_EQ(results[1].error, "no share dialog on this device");
}

TEST(ScriptedShareTest, QueuedResultsAndRecordedRequests) {
  ScriptedShare share;
  share.initialise();
  EXPECT_TRUE(share.isInitialised());
  // The queued result is a cancelled login. It is used up by the first request, and the second
  // finds the queue empty and gets the default, a successful login.
  share.queueLogin({false, true, ""});
  std::vector<LoginResult> logins;
  share.logIn({"public_profile"}, [&](const LoginResult& r) { logins.push_back(r); });
  share.logIn({}, [&](const LoginResult& r) { logins.push_back(r); });
  EXPECT_TRUE(logins.empty());
  share.frame(0.016);
  ASSERT_EQ(logins.size(), 2u);
  EXPECT_TRUE(logins[0].cancelled);
  EXPECT_TRUE(logins[1].loggedIn);
  EXPECT_TRUE(share.isLoggedIn());
  // The permissions asked for are recorded with each request, in order.
  EXPECT_EQ(share.loginRequests()[0], std::vector<std::string>{"public_profile"});

  ShareResult withPost;
  withPost.postId = "123_456";
  share.queueShare(withPost);
  std::vector<ShareResult> shares;
  share.shareLink(kShareLink, [&](const ShareResult& r) { shares.push_back(r); });
  share.shareLink(kShareLink, [&](const ShareResult& r) { shares.push_back(r); });
  // Delivers waiting results without a frame. As with logins, the queued result goes to the first
  // request and the second gets a plain success with no post id.
  share.deliverPending();
  ASSERT_EQ(shares.size(), 2u);
  EXPECT_EQ(shares[0].postId, "123_456");
  EXPECT_TRUE(shares[1].postId.empty());
  EXPECT_FALSE(shares[1].cancelled);
  EXPECT_EQ(share.shared().size(), 2u);
  EXPECT_EQ(share.shared()[0].title, "Tarvolo!");
}

}  // namespace
}  // namespace tarvolo
