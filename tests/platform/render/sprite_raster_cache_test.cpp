// The disk cache of rasterised SVG sprites: a hit gives back the very
// pixels, another file or size is another entry, and a damaged or
// unreadable entry is ignored and rasterised again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Assets.h"
#include "platform/render/SdlTextures.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRasterCache.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

namespace fs = std::filesystem;

// Compares what SdlTextures gives back, with and without a cache folder, against genuine, which
// SetUp rasterises without a folder so that no entry can have supplied it. The tests build a new
// SdlTextures for each call, so pixels can pass from one call to the next only through the files
// under dir. entry() finds the one file that belongs to the ball at 48 x 48, and the tests read
// it, damage it or put a folder in its place.
class SpriteRasterCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ball = library.get("art/sandbox/ball.svg");
    ASSERT_NE(ball, nullptr);
    ASSERT_TRUE(SdlTextures(nullptr).rasterise(*ball, 48, 48, genuine)) << "no cache: rasterised";
    // Four bytes to a pixel: 48 x 48 x 4 = 9216 bytes.
    ASSERT_EQ(genuine.rgba.size(), 48u * 48u * 4u);
  }
  // Needs ball, so it can be called only after SetUp has found the sprite.
  std::string entry() const { return SpriteRasterCache(dir.path()).entryPath(*ball->bytes, 48, 48); }

  testkit::TempDir dir;
  // Members are built in the order they are declared, so assets has to stay above library, which
  // is constructed from it.
  Assets assets{Assets::defaultRoot()};
  SpriteLibrary library{assets};
  const SpriteInfo* ball = nullptr;
  RasterPixels genuine;
};

TEST_F(SpriteRasterCacheTest, AHitGivesBackTheStoredPixels) {
  RasterPixels first, again;
  ASSERT_TRUE(SdlTextures(nullptr, dir.path()).rasterise(*ball, 48, 48, first));
  EXPECT_EQ(first.rgba, genuine.rgba);
  ASSERT_TRUE(fs::exists(entry()));
  ASSERT_TRUE(SdlTextures(nullptr, dir.path()).rasterise(*ball, 48, 48, again));
  EXPECT_EQ(again.width, 48);
  EXPECT_EQ(again.rgba, genuine.rgba);

  // What is read is the entry, not a fresh raster: a stored pattern comes back as it is.
  RasterPixels pattern{2, 1, {1, 2, 3, 4, 5, 6, 7, 8}};
  SpriteRasterCache cache(dir.path());
  // The pattern is 2 x 1 but is filed under the 48 x 48 request, so a width of 2 further down can
  // only have come from the entry.
  cache.store(*ball->bytes, 48, 48, pattern);
  RasterPixels read;
  ASSERT_TRUE(SdlTextures(nullptr, dir.path()).rasterise(*ball, 48, 48, read));
  EXPECT_EQ(read.width, 2);
  EXPECT_EQ(read.rgba, pattern.rgba);
}

TEST_F(SpriteRasterCacheTest, AnotherSizeOrAnEditedFileIsAnotherEntry) {
  SpriteRasterCache cache(dir.path());
  cache.store(*ball->bytes, 48, 48, genuine);
  RasterPixels out;
  EXPECT_TRUE(cache.load(*ball->bytes, 48, 48, out));
  EXPECT_FALSE(cache.load(*ball->bytes, 49, 48, out));
  // The entry depends on the file's bytes, so one added space is enough to miss although the size
  // is the same.
  EXPECT_FALSE(cache.load(*ball->bytes + " ", 48, 48, out));
  EXPECT_FALSE(SpriteRasterCache("").load(*ball->bytes, 48, 48, out)) << "no folder: nothing kept";
}

TEST_F(SpriteRasterCacheTest, ADamagedEntryIsRasterisedAgainAndRewritten) {
  // Run to leave an entry on disk, which is then copied into good as the base for the damaged
  // versions.
  SdlTextures(nullptr, dir.path()).rasterise(*ball, 48, 48, genuine);
  std::string good;
  {
    std::ifstream in(entry(), std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  // At least 56 + 9216 = 9272 bytes, so the cuts and the flipped byte below fall inside the entry.
  ASSERT_GT(good.size(), 56u + 48u * 48u * 4u - 1);
  // The flipped byte, at 56 + 4000, lies among the pixels and leaves the length and the first 56
  // bytes as they were, so only a check on the content can notice it.
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"header only", good.substr(0, 56)},
      {"cut short", good.substr(0, good.size() - 100)},
      {"one pixel byte flipped", [&] { std::string s = good; s[56 + 4000] ^= 0x40; return s; }()},
      {"another magic", "XXXXXXXX" + good.substr(8)},
      {"longer than its header says", good + "tail"},
      {"not a cache file", std::string(good.size(), 'z')},
  };
  for (const Case& c : cases) {
    {
      // The inner block closes the stream, so the damaged bytes are in the file before it is read.
      std::ofstream out(entry(), std::ios::binary | std::ios::trunc);
      out << c.bytes;
    }
    RasterPixels out;
    ASSERT_TRUE(SdlTextures(nullptr, dir.path()).rasterise(*ball, 48, 48, out)) << c.name;
    EXPECT_EQ(out.rgba, genuine.rgba) << c.name;
    RasterPixels reread;
    // load() has no rasteriser to fall back on, so success here means that a valid entry has
    // replaced the damaged one.
    EXPECT_TRUE(SpriteRasterCache(dir.path()).load(*ball->bytes, 48, 48, reread)) << c.name << ": written again";
  }
}

TEST_F(SpriteRasterCacheTest, AnUnreadableEntryOrFolderOnlyCostsTheCache) {
  // A folder where the entry should be: it cannot be read nor replaced.
  fs::create_directories(entry());
  RasterPixels out;
  ASSERT_TRUE(SdlTextures(nullptr, dir.path()).rasterise(*ball, 48, 48, out));
  EXPECT_EQ(out.rgba, genuine.rgba);

  // The cache folder is a file.
  const std::string file = dir.file("plain-file");
  std::ofstream(file) << "x";
  RasterPixels again;
  // Neither reading nor storing can work below a plain file, yet rasterise() must still return
  // true with the right pixels.
  ASSERT_TRUE(SdlTextures(nullptr, file).rasterise(*ball, 48, 48, again));
  EXPECT_EQ(again.rgba, genuine.rgba);
}

}  // namespace
}  // namespace tarvolo
