/*
 * Runs the rating dialogue without touching widgets: choices go out through the hooks, and the
 * server's answer, not the click, decides what follows. An answer either opens the complaint box
 * or closes the pop-up through ExitPage.
 */
#include "ui/popups/RatingPopup.h"

#include "platform/log/Log.h"

bool isWebAddress(const std::string& url) {
  return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

void POP_Evaluation_Model::show(const std::optional<RatingQuestion>& question) {
  hide();
  evaluation_ = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_QLM_EVALUTION_RSP,
      Listener<std::uint8_t>(this, "OnEvaluationAnswer", [this](std::uint8_t a) { OnEvaluationAnswer(a); })));
  vomit_ = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_QLM_VOMIT_RSP, Listener<>(this, "OnVomitAnswer", [this] { ExitPage(); })));
  // Without a question the fields keep their earlier values, but the listeners are in place.
  if (question) {
    sid = question->sid;
    url = question->url;
    Problem = question->problem;
  }
}

void POP_Evaluation_Model::hide() {
  evaluation_.reset();
  vomit_.reset();
}

void POP_Evaluation_Model::ExitPage() {
  if (closed_) return;
  hide();
  // Set before the hook runs, so a nested or later ExitPage returns at once. The hook comes last
  // because it may remove this model's owner.
  closed_ = true;
  if (hooks_.destroy) hooks_.destroy();
}

void POP_Evaluation_Model::choose(std::uint8_t choice) {
  if (hooks_.sendEvalute) hooks_.sendEvalute(choice, sid);
}

void POP_Evaluation_Model::SureEmail() {
  if (hooks_.sendVomit) hooks_.sendVomit(sid, VomitContent);
}

void POP_Evaluation_Model::CancelEmail() {
  ShowEmail = false;
  ExitPage();
}

void POP_Evaluation_Model::OnEvaluationAnswer(std::uint8_t answer) {
  switch (answer) {
    case kVomit:
      ShowEmail = true;
      break;
    case kLike:
      if (!isWebAddress(url)) {
        plat::log::warning("rating page address not opened: not a web address");
      } else if (hooks_.openUrl) {
        hooks_.openUrl(url);
      }
      ExitPage();
      break;
    case kNotNow:
      ExitPage();
      break;
    default:
      break;
  }
}
