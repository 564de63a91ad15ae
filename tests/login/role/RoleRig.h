#pragma once
// The login library's screens on an engine with a fake clock: the UI driver's
// root and camera, the overlay, the test package's templates (plus panels
// written in code), an English localisation table, the timer service's scan,
// a fresh player record, a small portrait table, the requests the screens
// send and the addresses they open. Statics are reset on the way out.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiDriver.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIManager.h"

class Player;

namespace role_testing {

// A panel that only counts what is done to it.
class PanelProbe : public Corvane::UI::UIInterface {
 public:
  PanelProbe() = default;
  PanelProbe(const PanelProbe& other) : Corvane::UI::UIInterface(other) {}
  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void back() override {}
  void Clear() override {}
  int shows = 0;
};

struct SentRequest {
  std::vector<std::uint8_t> bytes;
  std::int16_t watchMain = 0;
  std::int32_t watchSub = 0;
  bool operator==(const SentRequest&) const = default;
};

class RoleRig {
 public:
  RoleRig();
  ~RoleRig();
  RoleRig(const RoleRig&) = delete;
  RoleRig& operator=(const RoleRig&) = delete;

  // A panel template with a PanelProbe, found before the package's.
  void addPanel(const std::string& name);
  // The template from the package under the UI root, one frame stepped.
  plat::GameObject& open(const std::string& templateName);
  // The panel manager under the UI root with every panel of the package and
  // those added; 0.5 s later its first panel is open.
  Corvane::UI::UIManager& startManager();
  PanelProbe* probe(Corvane::UI::UiTag tag);

  testing_support::LogCapture log;
  testing_support::Harness h;
  testing_support::UiDriver ui;
  std::shared_ptr<Player> player;
  std::vector<SentRequest> sent;
  std::vector<std::string> opened;
  plat::GameObject* overlayRoot = nullptr;
  Corvane::UI::UIManager* manager = nullptr;

 private:
  std::map<std::string, plat::ui::TemplateBuilder, std::less<>> book_;
};

// The bytes of a request: 16-bit main id, 8-bit sub id, then the body.
std::vector<std::uint8_t> request(std::int16_t mainId, std::uint8_t subId,
                                  const std::vector<std::uint8_t>& body = {});

}  // namespace role_testing
