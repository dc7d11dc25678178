/*
 * Sends a line to the stderr logger, to the file logger if one is open, and to the registered
 * captures, all reached through one state object built on first use. Each LogCapture adds itself
 * to that state when constructed and removes itself when destroyed, so it receives lines only in
 * between. Lock order is the state mutex first, then a capture's own.
 */
#include "platform/Log.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace tarvolo::log {

namespace {
struct State {
  std::shared_ptr<spdlog::logger> console;
  std::shared_ptr<spdlog::logger> file;
  // Non-owning pointers; each capture removes its own before it dies.
  std::vector<LogCapture*> captures;
  std::mutex mutex;
};

State& state() {
  static State s;
  // The initialiser of this static runs once, so the logger name is registered once; spdlog throws
  // when a name is registered twice.
  static bool ready = [] {
    s.console = spdlog::stderr_color_mt("tarvolo");
    s.console->set_pattern("[%l] %v");
    s.console->set_level(spdlog::level::info);
    return true;
  }();
  (void)ready;
  return s;
}

spdlog::level::level_enum toSpd(Level l) {
  switch (l) {
    case Level::Debug: return spdlog::level::debug;
    case Level::Info: return spdlog::level::info;
    case Level::Warn: return spdlog::level::warn;
    case Level::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}
}  // namespace

void write(Level level, const std::string& line) {
  State& s = state();
  s.console->log(toSpd(level), line);
  if (s.file) s.file->log(toSpd(level), line);
  // Held while lines are delivered, so a capture cannot finish unregistering, and be destroyed, in
  // the middle of add().
  std::lock_guard lock(s.mutex);
  for (LogCapture* c : s.captures) c->add(line);
}

bool openFile(const std::string& path) {
  State& s = state();
  try {
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    // A failure here goes into ec without throwing; opening the file below then fails and reports
    // it.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, false);
    auto logger = std::make_shared<spdlog::logger>("tarvolo-file", sink);
    logger->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    logger->set_level(spdlog::level::debug);
    // Debug lines may stay buffered until a line of info or higher is written.
    logger->flush_on(spdlog::level::info);
    s.file = logger;
    return true;
  } catch (const spdlog::spdlog_ex& e) {
    s.console->warn("Cannot open log file {}: {}", path, e.what());
    return false;
  }
}

void setConsoleLevel(Level level) { state().console->set_level(toSpd(level)); }

LogCapture::LogCapture() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.captures.push_back(this);
}

LogCapture::~LogCapture() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  std::erase(s.captures, this);
}

void LogCapture::add(const std::string& line) {
  std::lock_guard lock(mutex_);
  lines_.push_back(line);
}

std::vector<std::string> LogCapture::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

bool LogCapture::contains(const std::string& fragment) const { return count(fragment) > 0; }

// Counts matching lines, not occurrences: a line holding the fragment twice adds 1.
size_t LogCapture::count(const std::string& fragment) const {
  std::lock_guard lock(mutex_);
  return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(),
      [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
}

void LogCapture::clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace tarvolo::log
