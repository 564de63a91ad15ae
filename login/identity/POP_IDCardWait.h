#pragma once
// The identity check's wait indicator: its "state" child appears 0.5 s after
// each opening, on the engine's clock.
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"

class POP_IDCardWait : public Corvane::UI::UIInterface {
 public:
  static constexpr float waitTime = 0.5f;

  POP_IDCardWait() = default;
  POP_IDCardWait(const POP_IDCardWait& other) : Corvane::UI::UIInterface(other) {}

  // Registers the component name "POP_IDCardWait" for templates. Idempotent.
  static void Register();

  plat::Ref<plat::GameObject> state;

  void Awake() override;
  void Update() override;
  void back() override {}
  void Clear() override {}

  void Show();
  // Stops the wait, deactivates and destroys the indicator.
  void Close();
  void Start_Wait();
  void Stop_Wait();
  bool waiting() const { return waiting_; }

 private:
  bool waiting_ = false;
  float elapsed_ = 0;
};
