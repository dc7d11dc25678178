// Only absolute http and https addresses reach the system's opener.
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/services/urls/ScriptedUrlOpener.h"

namespace tarvolo {
namespace {

TEST(UrlCheck, OpensOnlyWebAddresses) {
  // Accepted forms include an upper-case scheme, a port, a user name before the host and a
  // bracketed IPv6 host.
  for (const char* url : {"https://example.com", "HTTPS://Example.com/path?q=1#x", "http://example.com:8080/",
                          "https://user@example.com/page", "https://[::1]/"}) {
    std::string reason;
    EXPECT_TRUE(isOpenableUrl(url, &reason)) << url << ": " << reason;
  }
  // The prefix has 20 characters, so the whole address has 3020 and fails on length alone.
  const std::string tooLong = "https://example.com/" + std::string(3000, 'a');
  // The refused forms cover other schemes, a missing scheme or host, spaces, control characters
  // and excess length. The string with the embedded NUL needs its explicit length of 21: built
  // from the literal alone it would end at the NUL and become an acceptable address.
  for (const std::string& url : {std::string(""), std::string("ftp://example.com"), std::string("file:///etc/passwd"),
                                 std::string("javascript:alert(1)"), std::string("mailto:someone@example.com"),
                                 std::string("steam://run/1"), std::string("example.com"), std::string("http:/example.com"),
                                 std::string("https://"), std::string("https:///path"), std::string("https://:80/"),
                                 std::string("https://user@/"), std::string(" https://example.com"),
                                 std::string("https://exa mple.com"), std::string("https://example.com/\nrm -rf"),
                                 std::string("https://example.com/\x7f"), std::string("https://example.com\0x", 21), tooLong}) {
    std::string reason;
    EXPECT_FALSE(isOpenableUrl(url, &reason)) << url;
    // Each refusal must explain itself, since the reason is what a caller can log.
    EXPECT_FALSE(reason.empty());
  }
}

TEST(ScriptedUrlOpenerTest, RecordsWhatPassedAndLogsWhatWasRefused) {
  ScriptedUrlOpener opener;
  log::LogCapture capture;
  EXPECT_TRUE(opener.openUrl("https://example.com/discord"));
  EXPECT_TRUE(opener.openStorePage("https://example.com/store/tarvolo"));
  // A refused address is logged but not recorded, so opened() below holds one entry. Store pages
  // have a list of their own.
  EXPECT_FALSE(opener.openUrl("file:///home/player/.ssh/id_rsa"));
  EXPECT_EQ(opener.opened(), std::vector<std::string>{"https://example.com/discord"});
  EXPECT_EQ(opener.storePagesOpened(), std::vector<std::string>{"https://example.com/store/tarvolo"});
  EXPECT_TRUE(capture.contains("refused to open 'file:///home/player/.ssh/id_rsa'"));

  // From here even a well-formed address reports failure, which lets tests play a system opener
  // that does not work.
  opener.setSucceeds(false);
  EXPECT_FALSE(opener.openUrl("https://example.com/"));
}

}  // namespace
}  // namespace tarvolo
