#pragma once
// A floating progress label over one numbered missile base object of the station: the
// object's name is its index, and the label (a scene-anchored copy bound through
// "contextBind") shows a slider and a time text while a job runs. Values given before
// the label exists are kept and shown when it binds. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "ui/services/anchored/DUIAdapter.h"

class MissleBaseBehaviour : public plat::Behaviour, public DUIBindTarget {
 public:
  MissleBaseBehaviour() = default;
  MissleBaseBehaviour(const MissleBaseBehaviour& other) : plat::Behaviour(other) {}

  plat::Ref<DUIAdapter> dui;
  plat::Ref<plat::ui::ProgressBar> slider;
  plat::Ref<plat::ui::Label> time;
  float _originSlider = 0.0f;
  std::string _origintext;

  // The object's name read as a decimal number at wake; 0 for a name that is none.
  std::int32_t Index() const { return index_; }

  // Keeps the adapter, gives its label the kept values and hides it.
  void contextBind(DUIAdapter& adapter);
  // Before the label binds: keeps the value and the text. Once bound: hidden for a
  // value not above 0 or when over, else shown with the value and the text.
  void RefreshBaseUI(float value, const std::string& timeText, bool over);
  bool OnDUIBind(std::string_view method, DUIAdapter& adapter) override;

  void Awake() override;

 private:
  std::int32_t index_ = 0;
};
