/*
 * Reads and writes one binary file per raster: a fixed header, then the pixel bytes, both in the
 * machine's own byte order. load and store get the same path from entryPath, and load checks
 * header, length and checksum before it hands over pixels. store fills in the very fields load
 * compares, so a change to the layout or to either hash has to suit both. The one member that
 * changes after construction is writeFailed_, which stops later stores but leaves load working.
 */
#include "platform/render/SpriteRasterCache.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/Log.h"

namespace tarvolo {

namespace {

namespace fs = std::filesystem;

constexpr char kRasterMagic[8] = {'T', 'V', 'R', 'A', 'S', 'T', 'E', 'R'};
// Raise this when the layout or the pixel format changes: load refuses any other number, and the
// next store under the same key replaces the file.
constexpr std::uint32_t kRasterVersion = 1;

struct RasterHeader {
  char magic[8];
  std::uint32_t version;
  std::uint32_t width, height;  // of the pixels stored
  std::uint32_t askedWidth, askedHeight;
  // Fills bytes 28 to 31, so contentHash starts at 32, a multiple of eight, with no hidden
  // padding.
  std::uint32_t reserved;
  std::uint64_t contentHash;
  std::uint64_t contentSize;
  std::uint64_t pixelSum;
};
static_assert(sizeof(RasterHeader) == 56);

// FNV-1a over bytes: a file-content key, not a defence against tampering.
std::uint64_t rasterContentHash(const void* data, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  std::uint64_t h = 1469598103934665603ull;
  for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

// A checksum of the pixels, eight bytes at a time (they are many).
std::uint64_t rasterChecksum(const std::vector<std::uint8_t>& rgba) {
  std::uint64_t h = 1469598103934665603ull;
  std::size_t i = 0;
  // 20 bytes go in as two words here and four single bytes in the loop below.
  for (; i + 8 <= rgba.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, rgba.data() + i, 8);
    h = (h ^ w) * 1099511628211ull;
    // Multiplying carries bits only upwards; this brings the high ones back down.
    h ^= h >> 29;
  }
  for (; i < rgba.size(); ++i) h = (h ^ rgba[i]) * 1099511628211ull;
  return h;
}

// The cap keeps a damaged header from making load allocate more than 16384 * 16384 * 4 bytes,
// which is 1 GiB.
bool plausibleRasterSize(int w, int h) { return w > 0 && h > 0 && w <= 16384 && h <= 16384; }

}  // namespace

std::string SpriteRasterCache::defaultFolder() {
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return (fs::path(xdg) / "tarvolo" / "sprites").string();
  if (const char* home = std::getenv("HOME"); home && *home) return (fs::path(home) / ".cache" / "tarvolo" / "sprites").string();
  return {};
}

std::string SpriteRasterCache::entryPath(const std::string& content, int width, int height) const {
  char name[96];
  // Five bytes asked for at 64x32 give 16 hex digits followed by "-5-64x32.raster". The longest
  // possible name fits well within the buffer.
  std::snprintf(name, sizeof name, "%016llx-%llu-%dx%d.raster", static_cast<unsigned long long>(rasterContentHash(content.data(), content.size())),
                static_cast<unsigned long long>(content.size()), width, height);
  return (fs::path(folder_) / name).string();
}

bool SpriteRasterCache::load(const std::string& content, int width, int height, RasterPixels& out) const {
  if (!enabled()) return false;
  std::ifstream in(entryPath(content, width, height), std::ios::binary);
  if (!in) return false;
  RasterHeader h{};
  if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return false;
  const bool headerOk = std::memcmp(h.magic, kRasterMagic, sizeof kRasterMagic) == 0 && h.version == kRasterVersion &&
                        h.askedWidth == static_cast<std::uint32_t>(width) && h.askedHeight == static_cast<std::uint32_t>(height) &&
                        h.contentHash == rasterContentHash(content.data(), content.size()) && h.contentSize == content.size() &&
                        plausibleRasterSize(static_cast<int>(h.width), static_cast<int>(h.height));
  if (!headerOk) return false;
  // Filled apart from `out`, which stays untouched whenever a later check fails.
  RasterPixels p;
  p.width = static_cast<int>(h.width);
  p.height = static_cast<int>(h.height);
  p.rgba.resize(static_cast<std::size_t>(h.width) * h.height * 4);
  if (!in.read(reinterpret_cast<char*>(p.rgba.data()), static_cast<std::streamsize>(p.rgba.size()))) return false;
  if (in.peek() != std::ifstream::traits_type::eof()) return false;  // longer than its header says
  if (rasterChecksum(p.rgba) != h.pixelSum) return false;
  out = std::move(p);
  return true;
}

void SpriteRasterCache::store(const std::string& content, int width, int height, const RasterPixels& pixels) {
  if (!enabled() || writeFailed_) return;
  // A raster of the wrong size is skipped without setting writeFailed_, since the folder is not to
  // blame.
  if (!plausibleRasterSize(pixels.width, pixels.height) ||
      pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 4) {
    return;
  }
  std::error_code ec;
  // An error here is not looked at: if the folder is missing, opening the temporary file fails
  // below.
  fs::create_directories(folder_, ec);
  const std::string path = entryPath(content, width, height);
  // The process id keeps two running games from writing to the same temporary file.
  const std::string temp = path + ".tmp" + std::to_string(::getpid());
  RasterHeader h{};
  std::memcpy(h.magic, kRasterMagic, sizeof kRasterMagic);
  h.version = kRasterVersion;
  h.width = static_cast<std::uint32_t>(pixels.width);
  h.height = static_cast<std::uint32_t>(pixels.height);
  h.askedWidth = static_cast<std::uint32_t>(width);
  h.askedHeight = static_cast<std::uint32_t>(height);
  h.contentHash = rasterContentHash(content.data(), content.size());
  h.contentSize = content.size();
  h.pixelSum = rasterChecksum(pixels.rgba);
  bool ok = false;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    // Flushed here so that an error in writing buffered bytes still reaches `ok`; the block's end
    // then closes the file before the rename.
    ok = out.write(reinterpret_cast<const char*>(&h), sizeof h) &&
         out.write(reinterpret_cast<const char*>(pixels.rgba.data()), static_cast<std::streamsize>(pixels.rgba.size())) && out.flush();
  }
  if (ok) {
    fs::rename(temp, path, ec);
    ok = !ec;
  }
  if (!ok) {
    fs::remove(temp, ec);
    writeFailed_ = true;
    log::warn("Sprite cache folder '{}' cannot be written; sprites are rasterised each run", folder_);
  }
}

}  // namespace tarvolo
