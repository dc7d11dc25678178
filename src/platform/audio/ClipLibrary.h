#pragma once
// The named sound clips of the game, all under assets/sounds/: the clips of
// the synthesiser's data file sounds.json (rendered to 16-bit PCM the first
// time they are asked for, then kept in memory) and any <name>.wav file
// there (converted to the same format). A broken data file is logged once,
// naming the file, and leaves the library without its clips.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/synth/SoundBank.h"

namespace tarvolo {

class ClipLibrary {
 public:
  static constexpr const char* kBankFile = "sounds/sounds.json";
  static constexpr const char* kFolder = "sounds";

  // An empty root means the game's own assets folder.
  explicit ClipLibrary(std::string assetRoot = {});

  bool has(const std::string& name);
  // The clip's length in seconds without rendering it (0: unknown).
  double seconds(const std::string& name);
  // The samples, rendered or read once; null when there is no such clip.
  std::shared_ptr<const synth::Pcm> pcm(const std::string& name);
  // Renders every clip now (so none is made during play).
  void renderAll();
  std::vector<std::string> names();
  // A named list of clip names from the data file ("" marks an unused
  // place); null when there is none.
  const std::vector<std::string>* list(const std::string& listName);
  int sampleRate();
  // False when the data file exists but did not load; error() says why.
  bool loaded();
  const std::string& error();

 private:
  void ensureCatalogue();
  std::shared_ptr<const synth::Pcm> readWav(const std::string& path);

  std::string root_;
  bool catalogued_ = false;
  std::string error_;
  synth::SoundBank bank_;
  std::map<std::string, std::string> wavFiles_;  // clip name -> full path
  std::map<std::string, std::shared_ptr<const synth::Pcm>> cache_;
};

}  // namespace tarvolo
