/*
 * Puts a pending share before the player and carries the answer back to the sharing service. While
 * enabled, the component is registered as the service's presenter; a request stores the answer
 * callback, fills the labels with shortened plain text and shows the panel. Both buttons end in
 * reply, which calls the stored callback, and hiding the dialog clears it. That callback is also
 * the only record that a question is open, so an empty one means there is nothing to answer.
 */
#include "frontend/ShareConfirmOverlay.h"

#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/Registry.h"
#include "platform/text/Text.h"

namespace tarvolo {

std::string pictureNameOf(const std::string& pictureUrl) {
  std::string name = pictureUrl.substr(0, pictureUrl.find_first_of("?#"));
  while (!name.empty() && name.back() == '/') name.pop_back();
  if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
  return name;
}

std::string shortenedText(const std::string& text, int maxChars) {
  if (maxChars <= 0) return text;
  // Byte offset where each character begins (UTF-8 continuation bytes are 10xxxxxx).
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  if (starts.size() <= static_cast<size_t>(maxChars)) return text;
  // One place is kept for the ellipsis: with maxChars 5, "abcdefg" is cut where its fifth
  // character starts, giving "abcd" and the ellipsis. Cutting at a recorded start never splits a
  // multi-byte character.
  std::string kept = text.substr(0, starts[static_cast<size_t>(maxChars) - 1]);
  while (!kept.empty() && (kept.back() == ' ' || kept.back() == '\t' || kept.back() == '\n')) kept.pop_back();
  return kept + "\u2026";
}

namespace {

// The link's texts come from outside the UI: shown as written, never read as
// rich-text tags.
void showPlain(Text* label, const std::string& text) {
  if (!label) return;
  label->richText = false;
  label->setText(text);
}

}  // namespace

void ShareConfirmOverlay::onEnable() {
  setPanelActive(false);
  engine().services().share().setPresenter(this);
  registered_ = true;
}

void ShareConfirmOverlay::onDisable() {
  // The open question is dropped without being called, so a button pressed after this does
  // nothing.
  answer_ = nullptr;
  if (registered_) engine().services().share().setPresenter(nullptr);
  registered_ = false;
}

void ShareConfirmOverlay::showShareConfirmation(const ShareLink& link, std::function<void(bool)> answer) {
  // Stored before the panel is checked, because the cancel below needs an answer to call.
  answer_ = std::move(answer);
  showPlain(titleLabel.get(), shortenedText(link.title, maxTitleLength));
  showPlain(descriptionLabel.get(), shortenedText(link.description, maxDescriptionLength));
  const std::string picture = pictureNameOf(link.pictureUrl);
  showPlain(pictureLabel.get(), picture.empty() ? "(no picture)" : shortenedText(picture, maxPictureNameLength));
  if (!panel) {
    // A broken template: nobody can confirm, so the share is cancelled.
    log::warn("share dialog: '{}' has no panel to show; the share is cancelled", gameObject().name());
    cancelPressed();
    return;
  }
  setPanelActive(true);
}

void ShareConfirmOverlay::hideShareConfirmation() {
  answer_ = nullptr;
  setPanelActive(false);
}

void ShareConfirmOverlay::reply(bool share) {
  // Once the dialog has been hidden, a second press finds no answer and is ignored.
  if (!answer_) return;
  auto answer = answer_;  // the service hides the dialog from inside the call
  answer(share);
}

void ShareConfirmOverlay::setPanelActive(bool on) {
  if (GameObject* p = panel.get()) p->setActive(on);
}

void ShareConfirmOverlay::reflect(TypeBuilder<ShareConfirmOverlay>& t) {
  t.field("panel", &ShareConfirmOverlay::panel)
      .field("titleLabel", &ShareConfirmOverlay::titleLabel)
      .field("descriptionLabel", &ShareConfirmOverlay::descriptionLabel)
      .field("pictureLabel", &ShareConfirmOverlay::pictureLabel)
      .field("maxTitleLength", &ShareConfirmOverlay::maxTitleLength)
      .field("maxDescriptionLength", &ShareConfirmOverlay::maxDescriptionLength)
      .field("maxPictureNameLength", &ShareConfirmOverlay::maxPictureNameLength)
      .op("sharePressed", &ShareConfirmOverlay::sharePressed)
      .op("cancelPressed", &ShareConfirmOverlay::cancelPressed);
}

TARVOLO_COMPONENT(ShareConfirmOverlay);

}  // namespace tarvolo
