#pragma once
// The view both scrapping screens share: a sub-panel of its warehouse tab that
// makes and binds its model on waking, finds the count input "Input" and the two
// effect anchors, reads the input when it loses the focus or is submitted, and is
// heard by the scrap event exactly while shown.
#include <memory>
#include <string_view>

#include "base/storage/scrap/Scrap_Model.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Event.h"
#include "platform/bind/Signal.h"
#include "platform/ui/TextInput.h"
#include "ui/shell/UIInterface.h"

class Scrap_View : public Corvane::UI::UIInterface {
 public:
  // The burst played at the owned-count label after a scrap.
  static constexpr std::string_view kScrapBurst = "UI_Eff_ resource-yellow";

  void Awake() override;
  void OnDestroy() override;
  // With exactly one argument, the row to scrap fills the screen; then the model
  // listens, needHide is set and the panel shows.
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override {}

  // An empty input becomes "1"; the text then sets the count.
  void ReadInput();
  // The burst at numTrans and the flight from iconTrans to the status-bar field.
  void PlayScrapEffects(std::string_view fly, std::string_view field);

  std::shared_ptr<Scrap_Model> scrapModel;
  plat::Ref<plat::ui::TextInput> inputFile;
  plat::Ref<plat::GameObject> numTrans;
  plat::Ref<plat::GameObject> iconTrans;
  // True while shown.
  bool needHide = false;

 protected:
  Scrap_View() = default;
  Scrap_View(const Scrap_View& other) : UIInterface(other) {}
  virtual std::shared_ptr<Scrap_Model> makeModel() = 0;
  // The refund icon the flight starts at, below the view's object.
  virtual std::string_view iconAnchor() const = 0;

 private:
  plat::ui::Connection submitted_;
  plat::bind::Subscription countShown_;
};
