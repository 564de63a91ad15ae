#pragma once
// A behaviour that writes each of its lifecycle calls to a shared list ("A.Update"),
// so tests can assert the order of calls across behaviours and frame points.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"

namespace testing_support {

struct CallList {
  std::vector<std::string> calls;
  void add(std::string call) { calls.push_back(std::move(call)); }
  // The calls so far, and a fresh start.
  std::vector<std::string> take() { return std::exchange(calls, {}); }
  // Calls that start with a prefix ("A." for behaviour A).
  std::vector<std::string> of(std::string_view prefix) const;
};

class Probe : public plat::Behaviour {
 public:
  Probe(CallList& list, std::string label) : list_(&list), label_(std::move(label)) {}

  // Runs after the call is recorded, with the call's name ("Update").
  std::function<void(Probe&, std::string_view)> onCall;

  const std::string& label() const { return label_; }
  void record(std::string_view what) { list_->add(label_ + "." + std::string(what)); }

  void Awake() override { note("Awake"); }
  void OnEnable() override { note("OnEnable"); }
  void Start() override { note("Start"); }
  void FixedUpdate() override { note("FixedUpdate"); }
  void Update() override { note("Update"); }
  void LateUpdate() override { note("LateUpdate"); }
  void OnDisable() override { note("OnDisable"); }
  void OnDestroy() override { note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { note(paused ? "OnApplicationPause(true)" : "OnApplicationPause(false)"); }
  void OnApplicationFocus(bool focused) override { note(focused ? "OnApplicationFocus(true)" : "OnApplicationFocus(false)"); }
  void OnApplicationQuit() override { note("OnApplicationQuit"); }

 private:
  void note(std::string_view call) {
    record(call);
    if (onCall) onCall(*this, call);
  }

  CallList* list_;
  std::string label_;
};

}  // namespace testing_support
