#pragma once
// Small helpers of the blueprint panel tests: owning a blueprint copy of a catalogue
// row, confirming the shared dialog and reading the body of a request sent last.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "tests/base/blueprints/BlueprintRig.h"
#include "tests/support/RequestRecorder.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/UITopManager.h"

namespace blueprint_tests {

struct Owned {
  std::int32_t researchLevel = 0;
  bool equipped = false;
  bool isNew = false;
};

// Files a copy of row sid with the uid through the manager; the filed record.
inline std::shared_ptr<Blueprint> own(BlueprintRig& rig, std::int16_t sid, std::int32_t uid, Owned state = {}) {
  auto copy = rig.tables->blueMapsSample.getInstance(sid);
  copy->uid = uid;
  copy->researchLevel = state.researchLevel;
  copy->isEquiped = state.equipped;
  copy->isNew = state.isNew;
  rig.manager->AddBlueMap(copy);
  return rig.manager->GetBlueprintByUid(uid);
}

inline void confirmDialog() {
  Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
  ASSERT_TRUE(dialog && dialog->model);
  dialog->model->rightButton();
}

// The body of the last 3036 request with this sub id; empty when none went.
inline std::vector<std::uint8_t> lastBody(const testing_support::RequestRecorder& requests, std::uint8_t sub) {
  const auto* sent = requests.last(3036, sub);
  return sent ? sent->body : std::vector<std::uint8_t>{};
}

}  // namespace blueprint_tests
