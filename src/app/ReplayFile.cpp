/*
 * Stores a run as text with one JSON object per line: a header, one line per frame, and a closing
 * line with the frame count. The writer must be opened before frames are added and closed to write
 * the count. The reader takes the lines in the same order, checks each before using it, and names
 * the line at fault in its error. A replay without its closing line is still accepted but stays
 * marked as not complete, so callers can tell a cut-off recording from a finished one.
 */
#include "app/ReplayFile.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/services/clock/DateTime.h"

namespace tarvolo {

namespace {

constexpr const char* kReplayFormat = "tarvolo-replay";
// Written to the header and compared for equality on reading, so raising it makes existing replays
// unreadable.
constexpr int kReplayVersion = 1;

// The store copies are binary; hexadecimal keeps the file plain text.
std::string toHex(const std::string& bytes) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  // The bytes must be unsigned: as a negative char, a value from 0x80 up would index before the
  // table. Byte 0x3f becomes "3f".
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// Accepts only what toHex writes: an even number of lower-case digits. Empty text gives an empty
// result; after a failure the output may hold the bytes decoded so far.
bool fromHex(const std::string& text, std::string& out) {
  if (text.size() % 2) return false;
  auto value = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  out.clear();
  out.reserve(text.size() / 2);
  for (size_t i = 0; i < text.size(); i += 2) {
    int hi = value(text[i]), lo = value(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out += static_cast<char>(hi * 16 + lo);
  }
  return true;
}

const char* actionName(PointerAction a) { return a == PointerAction::Down ? "down" : a == PointerAction::Up ? "up" : "move"; }

// Floats go out as JSON numbers with enough digits to read back bit-exactly.
nlohmann::json frameToJson(const ReplayFrame& f) {
  nlohmann::json j;
  j["dt"] = f.dt;
  // Empty lists are left out to keep quiet frames short; the reader takes a missing key as no
  // events.
  if (!f.pointers.empty()) {
    auto& list = j["pointers"] = nlohmann::json::array();
    for (const PointerEvent& e : f.pointers)
      list.push_back({actionName(e.action), e.screen.x, e.screen.y, e.source == PointerSource::Touch ? "touch" : "mouse",
                      e.fingerId});
  }
  if (!f.keys.empty()) {
    auto& list = j["keys"] = nlohmann::json::array();
    for (Key k : f.keys) list.push_back(keyName(k));
  }
  return j;
}

// The writer's JSON library turns NaN and infinity into null, which fails here because it is not a
// number.
bool finiteNumber(const nlohmann::json& j) { return j.is_number() && std::isfinite(j.get<double>()); }

bool frameFromJson(const nlohmann::json& j, ReplayFrame& f, std::string& why) {
  if (!j.contains("dt") || !finiteNumber(j["dt"]) || j["dt"].get<double>() < 0) {
    why = "a frame needs \"dt\", a time step of 0 or more seconds";
    return false;
  }
  f.dt = j["dt"].get<float>();
  if (j.contains("pointers")) {
    // The comma expression sets the reason and then returns false; the same form is used for the
    // other one-line failures.
    if (!j["pointers"].is_array()) return why = "\"pointers\" is not a list", false;
    for (const auto& p : j["pointers"]) {
      // The five positions must match the order frameToJson writes; checking size and types first
      // keeps the conversions below from throwing.
      if (!p.is_array() || p.size() != 5 || !p[0].is_string() || !finiteNumber(p[1]) || !finiteNumber(p[2]) ||
          !p[3].is_string() || !p[4].is_number_integer()) {
        why = "a pointer event is [action, x, y, source, finger]";
        return false;
      }
      PointerEvent e;
      const std::string action = p[0], source = p[3];
      if (action == "down") e.action = PointerAction::Down;
      else if (action == "up") e.action = PointerAction::Up;
      else if (action == "move") e.action = PointerAction::Move;
      else return why = "unknown pointer action '" + action + "'", false;
      if (source != "mouse" && source != "touch") return why = "unknown pointer source '" + source + "'", false;
      e.source = source == "touch" ? PointerSource::Touch : PointerSource::Mouse;
      e.screen = {p[1].get<float>(), p[2].get<float>()};
      e.fingerId = p[4].get<int>();
      f.pointers.push_back(e);
    }
  }
  if (j.contains("keys")) {
    if (!j["keys"].is_array()) return why = "\"keys\" is not a list", false;
    for (const auto& k : j["keys"]) {
      Key key;
      if (!k.is_string() || !keyFromName(k.get<std::string>(), key)) return why = "unknown key " + k.dump(), false;
      f.keys.push_back(key);
    }
  }
  return true;
}

bool headerFromJson(const nlohmann::json& j, ReplayHeader& h, std::string& why) {
  if (!j.is_object() || j.value("format", "") != kReplayFormat) return why = "not a Tarvolo replay", false;
  if (j.value("version", 0) != kReplayVersion)
    return why = "replay version " + j.value("version", nlohmann::json()).dump() + " is not one this game reads (1)", false;
  // A missing key or a wrong type throws here, and the catch turns it into an ordinary error
  // message.
  try {
    h.game = j.at("game").get<std::string>();
    h.headless = j.at("headless").get<bool>();
    h.scene = j.at("scene").get<std::string>();
    // The writer stores null for a run started without a level, and the field then stays unset.
    if (!j.at("level").is_null()) h.level = j.at("level").get<int>();
    h.world = j.at("world").get<int>();
    h.seed = j.at("seed").get<std::uint64_t>();
    h.skipIntro = j.at("skipIntro").get<bool>();
    h.clockStart = j.at("clockStart").get<std::string>();
    if (DateTimeParse start = DateTime::parseIso8601(h.clockStart); !start)
      return why = "the clock start '" + h.clockStart + "' is not a date-time (" + start.error + ")", false;
    if (!fromHex(j.at("store").get<std::string>(), h.storeFile) || !fromHex(j.at("storeLog").get<std::string>(), h.storeLog))
      return why = "the stored preference copy is not hexadecimal", false;
  } catch (const nlohmann::json::exception& e) {
    why = std::string("header: ") + e.what();
    return false;
  }
  return true;
}

}  // namespace

bool ReplayWriter::open(const std::string& path, const ReplayHeader& h, std::string& error) {
  out_.open(path, std::ios::binary | std::ios::trunc);
  if (!out_) {
    error = "cannot write " + path;
    return false;
  }
  nlohmann::json j{{"format", kReplayFormat}, {"version", kReplayVersion}, {"game", h.game}, {"headless", h.headless},
                   {"scene", h.scene}, {"level", h.level ? nlohmann::json(*h.level) : nlohmann::json()},
                   {"world", h.world}, {"seed", h.seed}, {"skipIntro", h.skipIntro}, {"clockStart", h.clockStart},
                   {"store", toHex(h.storeFile)}, {"storeLog", toHex(h.storeLog)}};
  // The header is flushed at once, so the file can be read even if the run ends before its first
  // frame.
  out_ << j.dump() << '\n' << std::flush;
  return true;
}

// Does nothing unless a recording is open. Flushing each frame means a crash costs at most the
// line being written.
void ReplayWriter::frame(const ReplayFrame& f) {
  if (!out_.is_open()) return;
  out_ << frameToJson(f).dump() << '\n' << std::flush;
  ++frames_;
}

void ReplayWriter::close() {
  // A second call, or one without an open file, writes nothing.
  if (!out_.is_open()) return;
  out_ << nlohmann::json{{"end", true}, {"frames", frames_}}.dump() << '\n';
  out_.close();
}

bool readReplay(const std::string& path, Replay& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  // Clears whatever the caller passed in; after a failure it may hold the header and the frames
  // read before the bad line.
  out = Replay{};
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) {
    error = path + " line " + std::to_string(number) + ": " + why;
    return false;
  };
  while (std::getline(in, line)) {
    ++number;
    if (out.complete) return fail("text after the closing line");
    // With exceptions off, a parse error gives a discarded value that is tested below.
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded()) {
      // Each written line ends in a line break, so reaching the end of the file inside a line
      // means it was cut. A cut header is still an error, since nothing can be played without it.
      if (in.eof() && number > 1) break;  // a last line cut short by a crash
      return fail("not JSON");
    }
    std::string why;
    if (number == 1) {
      if (!headerFromJson(j, out.header, why)) return fail(why);
      continue;
    }
    if (!j.is_object()) return fail("a frame is a JSON object");
    if (j.contains("end")) {
      // The count guards against lost lines: a closing line saying 3 after only 2 frames is
      // refused. A missing count reads as null and fails too.
      if (!j["frames"].is_number_unsigned() || j["frames"].get<std::uint64_t>() != out.frames.size())
        return fail("the closing line counts " + j["frames"].dump() + " frames, the file holds " +
                    std::to_string(out.frames.size()));
      out.complete = true;
      continue;
    }
    ReplayFrame f;
    if (!frameFromJson(j, f, why)) return fail(why);
    out.frames.push_back(std::move(f));
  }
  if (number == 0) {
    error = path + ": the file is empty";
    return false;
  }
  return true;
}

// A file that cannot be opened and an empty one both give an empty string, so the caller cannot
// tell them apart.
std::string readFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace tarvolo
