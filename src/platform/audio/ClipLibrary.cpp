/*
 * Finds sound clips by name and hands out their samples, from either a JSON sound bank or WAV
 * files in the same folder. The public queries go through ensureCatalogue(), which reads the bank
 * and lists the WAV files on the first call; nothing is rendered or decoded at that point. pcm()
 * does that work for one clip and leaves the result in cache_, which seconds() looks at before it
 * works out a length. Where both sources have a name, the WAV file wins.
 */
#include "platform/audio/ClipLibrary.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "platform/Assets.h"
#include "platform/JsonNumbers.h"
#include "platform/Log.h"
#include "platform/audio/synth/Synth.h"

namespace tarvolo {

namespace fs = std::filesystem;

ClipLibrary::ClipLibrary(std::string assetRoot) : root_(assetRoot.empty() ? Assets::defaultRoot() : std::move(assetRoot)) {}

void ClipLibrary::ensureCatalogue() {
  // The flag is set before the work, so a failed load is not tried again and its message stays for
  // loaded() and error().
  if (catalogued_) return;
  catalogued_ = true;
  Assets assets(root_);
  if (assets.exists(kBankFile)) {
    std::string text, why;
    const std::string shownName = std::string("assets/") + kBankFile;
    if (!assets.readText(kBankFile, text, why)) {
      error_ = shownName + ": " + why;
    } else {
      try {
        const nlohmann::json json = nlohmann::json::parse(text);
        // parse() fills bank_ only when the whole document is accepted, so after an error there
        // are no bank clips or lists, while the WAV scan below still runs.
        if (std::string at; jsonnum::findOversized(json, at)) error_ = shownName + ": the number at " + at + " is too large";
        else bank_.parse(json, shownName, error_);
      } catch (const nlohmann::json::exception& e) {
        // Parse errors, numbers past a double's range, values of an unexpected kind.
        error_ = shownName + ": not valid JSON: " + e.what();
      }
    }
    if (!error_.empty()) log::error("Sound clips not loaded: {}", error_);
  }

  std::error_code ec;
  fs::path folder = fs::path(root_) / kFolder;
  if (fs::is_directory(folder, ec)) {
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
      // Subfolders are not entered, and the extension must match in case: "hit.wav" becomes the
      // clip "hit", "hit.WAV" is skipped.
      if (!entry.is_regular_file() || entry.path().extension() != ".wav") continue;
      std::string name = entry.path().stem().string();
      if (bank_.clip(name)) log::warn("{} and the clip '{}' of {} share a name; the file is used", entry.path().string(), name, kBankFile);
      wavFiles_[name] = entry.path().string();
    }
  }
  for (const auto& [listName, names] : bank_.lists()) {
    for (const auto& n : names) {
      if (!n.empty() && !bank_.clip(n) && !wavFiles_.count(n)) {
        log::warn("assets/{}: list '{}' names the unknown clip '{}'", kBankFile, listName, n);
      }
    }
  }
}

bool ClipLibrary::has(const std::string& name) {
  ensureCatalogue();
  return bank_.clip(name) || wavFiles_.count(name);
}

double ClipLibrary::seconds(const std::string& name) {
  ensureCatalogue();
  if (auto it = cache_.find(name); it != cache_.end()) return it->second ? it->second->seconds() : 0;
  if (wavFiles_.count(name)) {
    // A WAV file's length is known only after decoding, so this loads and caches it; a bank clip's
    // length follows from its parameters.
    auto p = pcm(name);
    return p ? p->seconds() : 0;
  }
  if (const auto* c = bank_.clip(name)) return synth::clipSeconds(*c);
  return 0;
}

std::shared_ptr<const synth::Pcm> ClipLibrary::pcm(const std::string& name) {
  ensureCatalogue();
  if (auto it = cache_.find(name); it != cache_.end()) return it->second;
  std::shared_ptr<const synth::Pcm> made;
  if (auto w = wavFiles_.find(name); w != wavFiles_.end()) {
    made = readWav(w->second);
  } else if (const auto* c = bank_.clip(name)) {
    made = std::make_shared<const synth::Pcm>(synth::renderClip(*c, bank_.sampleRate()));
  } else {
    return nullptr;
  }
  // The null of an unreadable WAV is cached too, so the file is tried and its error logged once.
  // Unknown names have already returned and take no entry.
  cache_[name] = made;
  return made;
}

std::shared_ptr<const synth::Pcm> ClipLibrary::readWav(const std::string& path) {
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length)) {
    log::error("{}: not a readable WAV file: {}", path, SDL_GetError());
    return nullptr;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, bank_.sampleRate()) < 0) {
    log::error("{}: cannot convert its audio format: {}", path, SDL_GetError());
    SDL_FreeWAV(data);
    return nullptr;
  }
  // SDL converts in place, so the buffer must hold the largest stage: 1000 bytes of 8-bit sound at
  // half the target rate become 4000 bytes of 16-bit sound.
  std::vector<Uint8> buffer(static_cast<size_t>(length) * static_cast<size_t>(std::max(1, cvt.len_mult)));
  std::copy(data, data + length, buffer.begin());
  SDL_FreeWAV(data);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    log::error("{}: conversion failed: {}", path, SDL_GetError());
    return nullptr;
  }
  auto pcm = std::make_shared<synth::Pcm>();
  pcm->sampleRate = bank_.sampleRate();
  // len_cvt has a meaning only after a conversion. Halving drops an odd last byte: 4001 bytes give
  // 2000 samples and a copy of 4000 bytes.
  const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
  pcm->samples.resize(bytes / 2);
  std::memcpy(pcm->samples.data(), buffer.data(), pcm->samples.size() * 2);
  return pcm;
}

void ClipLibrary::renderAll() {
  for (const auto& n : names()) pcm(n);
}

std::vector<std::string> ClipLibrary::names() {
  ensureCatalogue();
  std::vector<std::string> out = bank_.clipNames();
  for (const auto& [name, path] : wavFiles_) {
    if (!bank_.clip(name)) out.push_back(name);
  }
  return out;
}

const std::vector<std::string>* ClipLibrary::list(const std::string& listName) {
  ensureCatalogue();
  auto it = bank_.lists().find(listName);
  return it == bank_.lists().end() ? nullptr : &it->second;
}

int ClipLibrary::sampleRate() {
  ensureCatalogue();
  return bank_.sampleRate();
}

bool ClipLibrary::loaded() {
  ensureCatalogue();
  // A missing data file sets no error and so counts as loaded.
  return error_.empty();
}

const std::string& ClipLibrary::error() {
  ensureCatalogue();
  return error_;
}

}  // namespace tarvolo
