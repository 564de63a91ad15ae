#pragma once
// The login library's screens on an engine with a fake clock: the UI driver's
// root and camera, the overlay, the test package's templates (plus panels
// written in code), an English localisation table, the timer service's scan,
// a fresh player record, a small portrait table, the requests the screens
// send and the addresses they open. Statics are reset on the way out.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/login/RecordingLoginServices.h"
#include "tests/support/UiRig.h"
#include "ui/shell/UIInterface.h"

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

using login_tests::SentRequest;

class RoleRig : public testing_support::UiRig {
 public:
  RoleRig();
  ~RoleRig();

  // A panel template with a PanelProbe, found before the package's.
  void addPanel(const std::string& name) { addProbePanel(name, "PanelProbe"); }
  // The template from the package under the UI root, one frame stepped.
  plat::GameObject& open(const std::string& templateName);
  PanelProbe* probe(Corvane::UI::UiTag tag) { return panelComponent<PanelProbe>(tag); }

  std::shared_ptr<Player> player;
  std::vector<SentRequest> sent;
  std::vector<std::string> opened;
};

// The bytes of a request: 16-bit main id, 8-bit sub id, then the body.
std::vector<std::uint8_t> request(std::int16_t mainId, std::uint8_t subId,
                                  const std::vector<std::uint8_t>& body = {});

}  // namespace role_testing
