#pragma once
// The platform log: the game's diagnostic lines go to stderr and, once a log
// file is opened, to that file. Tests capture lines with LogCapture.
#include <fmt/format.h>
#include <mutex>
#include <string>
#include <vector>

namespace tarvolo::log {

enum class Level { Debug, Info, Warn, Error };

void write(Level level, const std::string& line);

template <typename... Args>
void debug(fmt::format_string<Args...> f, Args&&... args) { write(Level::Debug, fmt::format(f, std::forward<Args>(args)...)); }
template <typename... Args>
void info(fmt::format_string<Args...> f, Args&&... args) { write(Level::Info, fmt::format(f, std::forward<Args>(args)...)); }
template <typename... Args>
void warn(fmt::format_string<Args...> f, Args&&... args) { write(Level::Warn, fmt::format(f, std::forward<Args>(args)...)); }
template <typename... Args>
void error(fmt::format_string<Args...> f, Args&&... args) { write(Level::Error, fmt::format(f, std::forward<Args>(args)...)); }

// Also appends every line to this file (created with its folder if needed).
// Returns false when the file cannot be opened; the log then stays on stderr.
bool openFile(const std::string& path);
// Sets the lowest level shown on stderr (file and captures get everything).
void setConsoleLevel(Level level);

// Collects every line written while it exists. Used by tests to assert on
// the log lines that mark game states.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> lines() const;
  bool contains(const std::string& fragment) const;
  size_t count(const std::string& fragment) const;
  void clear();

 private:
  friend void write(Level, const std::string&);
  void add(const std::string& line);
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

}  // namespace tarvolo::log
