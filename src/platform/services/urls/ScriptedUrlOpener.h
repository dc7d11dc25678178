#pragma once
// The opener for tests: records the addresses that passed the check (and
// where they were to go) and answers with a scripted success.
#include <string>
#include <vector>

#include "platform/services/urls/UrlOpener.h"

namespace tarvolo {

class ScriptedUrlOpener : public UrlOpener {
 public:
  const std::vector<std::string>& opened() const { return opened_; }
  const std::vector<std::string>& storePagesOpened() const { return storePages_; }
  void setSucceeds(bool succeeds) { succeeds_ = succeeds; }

 protected:
  bool launch(const std::string& url, Target target) override {
    (target == Target::Store ? storePages_ : opened_).push_back(url);
    return succeeds_;
  }

 private:
  std::vector<std::string> opened_, storePages_;
  bool succeeds_ = true;
};

}  // namespace tarvolo
