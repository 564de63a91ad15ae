#pragma once
// The rating pop-up's model: the server's question, the three answers and
// the complaint box the server may ask for. A new pop-up is made for every
// question; it listens for the answers only while shown. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/Messenger.h"

struct RatingPopupHooks {
  std::function<void(std::uint8_t choice, std::int16_t sid)> sendEvalute;  // 3016/10
  std::function<void(std::int16_t sid, const std::string& text)> sendVomit;  // 3015/15
  std::function<void(const std::string& url)> openUrl;
  std::function<void()> destroy;  // removes the pop-up's object
};

struct RatingQuestion {
  std::int16_t sid = 0;
  std::string problem;
  std::string url;
};

class POP_Evaluation_Model {
 public:
  static constexpr std::uint8_t kNotNow = 0, kLike = 1, kVomit = 2;

  explicit POP_Evaluation_Model(RatingPopupHooks hooks) : hooks_(std::move(hooks)) {}

  // The view's show and hide: a second show keeps one subscription per answer.
  void show(const std::optional<RatingQuestion>& question);
  void hide();
  void ExitPage();

  void Like() { choose(kLike); }
  void Vomit() { choose(kVomit); }
  void NotEvaluated() { choose(kNotNow); }
  void SureEmail();
  void CancelEmail();

  void OnEvaluationAnswer(std::uint8_t answer);

  std::int16_t sid = 0;
  std::string url;
  std::string Problem;
  std::string VomitContent;
  bool ShowEmail = false;
  bool closed() const { return closed_; }

 private:
  void choose(std::uint8_t choice);

  RatingPopupHooks hooks_;
  Messenger::Subscription evaluation_;
  Messenger::Subscription vomit_;
  bool closed_ = false;
};

// Only web addresses are handed to the URL opener.
bool isWebAddress(const std::string& url);
