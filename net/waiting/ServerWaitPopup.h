#pragma once
// The pop-up the waiting screen draws on: the overlay object with its two
// children "state" and "Tip" (the drop-line notice and its button). The UI
// framework supplies the real one; HeadlessServerWaitPopup records what a
// player would see.
#include <functional>

class ServerWaitPopup {
 public:
  virtual ~ServerWaitPopup() = default;
  virtual void SetActive(bool active) = 0;
  virtual bool IsActive() const = 0;
  virtual void SetStateVisible(bool visible) = 0;
  virtual void SetTipVisible(bool visible) = 0;
  // What the notice's button does; an empty action detaches it.
  virtual void SetCloseAction(std::function<void()> action) = 0;
  // False once the pop-up's object is gone (destroyed with its scene): the
  // overlay then makes a new one.
  virtual bool Exists() const { return true; }
};

class HeadlessServerWaitPopup final : public ServerWaitPopup {
 public:
  void SetActive(bool active) override { active_ = active; }
  bool IsActive() const override { return active_; }
  void SetStateVisible(bool visible) override { stateVisible_ = visible; }
  void SetTipVisible(bool visible) override { tipVisible_ = visible; }
  void SetCloseAction(std::function<void()> action) override { close_ = std::move(action); }

  bool stateVisible() const { return stateVisible_; }
  // The mask: the screen is covered, no notice.
  bool showsMask() const { return active_ && !tipVisible_; }
  // The drop-line notice with its button.
  bool showsDropLine() const { return active_ && tipVisible_; }
  // The player presses the notice's button; only a shown notice can be pressed.
  void PressClose();

 private:
  bool active_ = false;
  bool stateVisible_ = true;
  bool tipVisible_ = false;
  std::function<void()> close_;
};
