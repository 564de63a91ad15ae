/*
 * Sets up what the login screens need in order to run in a test: registered panel classes, English
 * texts, a player record, six portraits, and recorders for requests and opened addresses. The
 * constructor puts all of this in place before it calls start(), and the destructor calls stop()
 * while the members that the recorders write to still exist. The shared state is process-wide, so
 * a reset function handed to the base class clears it between rigs.
 */
#include "tests/login/role/RoleRig.h"

#include <stdexcept>

#include "core/boot/GameComponent.h"
#include "login/popups/POP_Policy.h"
#include "login/popups/POP_TouristLogin.h"
#include "login/popups/TeamIntroduction.h"
#include "login/role/CharacterPortraits.h"
#include "login/role/Login_View.h"
#include "login/role/RoleServices.h"
#include "login/role/StationScene.h"
#include "net/ByteBuffer.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UrlOpener.h"
#include "platform/ui/template/Template.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "ui/services/ResourcesLoader.h"

namespace role_testing {
namespace {

// Notes each address instead of opening it. It holds a reference to the rig's list, so it must not
// be used after the rig is gone.
class RecordingOpener : public plat::ui::UrlOpener {
 public:
  explicit RecordingOpener(std::vector<std::string>& opened) : opened_(opened) {}
  void Open(std::string_view url) override { opened_.emplace_back(url); }

 private:
  std::vector<std::string>& opened_;
};

// Two male portraits around the default one and three female ones.
std::shared_ptr<SampleContext<CharacterPortrait>> portraits() {
  auto table = std::make_shared<SampleContext<CharacterPortrait>>();
  struct Row {
    std::int16_t sid;
    std::int8_t gender;
  };
  // The genders are mixed so that a position within one gender differs from the id: id 4 is the
  // fourth row but male position 1, between 3 and 6, and the females are 1, 2 and 5. Tests rely on
  // this order when they step left and right.
  for (Row r : {Row{1, 2}, Row{2, 2}, Row{3, 1}, Row{4, 1}, Row{5, 2}, Row{6, 1}}) {
    auto row = std::make_shared<CharacterPortrait>();
    row->sid = r.sid;
    row->gender = r.gender;
    // Names and descriptions are localisation keys; the table below translates both for id 4 and
    // only the name for id 6.
    row->name = "head_name_" + std::to_string(r.sid);
    row->describe = "head_desc_" + std::to_string(r.sid);
    row->icon = "head_" + std::to_string(r.sid);
    table->Add(row);
  }
  return table;
}

// Puts the process-wide state back to empty, including the functions that capture a rig or a
// fixture, so one test's player, counters or recorders do not reach the next.
void resetRoleStatics() {
  plat::ui::SetUrlOpener(nullptr);
  setRoleServices({});
  setStationScene({});
  setTouristLoginServices({});
  CharacterPortraits::SetTable(nullptr);
  GameComponent::ResetForTests();
  Player::player.reset();
  Login_Model::ub = 0;
  Login_View::LOGIN_COUNT = 0;
}

}  // namespace

void PanelProbe::Awake() {
  // An empty model is enough here, since the probe binds no data of its own.
  auto model = std::make_shared<Corvane::UI::UIModel>();
  initContext(model);
}

void PanelProbe::show(const Corvane::UI::UIArgs& args) {
  ++shows;
  // The base call keeps the normal showing behaviour, so a probe can stand in for a real panel in
  // the manager.
  UIInterface::show(args);
}

std::vector<std::uint8_t> request(std::int16_t mainId, std::uint8_t subId, const std::vector<std::uint8_t>& body) {
  Corvane::Net::ByteBuffer b;
  b.writeShort(mainId);
  b.writeByte_(subId);
  // The header is three bytes, two for the main id and one for the sub id, so request(3015, 4)
  // with no body is just those three.
  std::vector<std::uint8_t> bytes = b.byteArry();
  bytes.insert(bytes.end(), body.begin(), body.end());
  return bytes;
}

RoleRig::RoleRig() : UiRig(resetRoleStatics) {
  // Classes are registered under the names that templates use, before start(), so that opening a
  // template can find its component.
  plat::ui::TemplateRegistry::Register<PanelProbe>("PanelProbe");
  Login_View::Register();
  POP_Policy::Register();
  POP_TouristLogin::Register();
  TeamIntroduction::Register();

  plat::ui::Localization::SetTable("EN", {{"IllegalCharacter", "Illegal character"},
                                          {"noInputAnything", "Enter a name"},
                                          {"NametoLang", "Name too long"},
                                          {"head_name_4", "Vega"},
                                          {"head_desc_4", "A pilot"},
                                          {"head_name_6", "Rigel"},
                                          {"Warm_Tips", "Tips"},
                                          {"Tourist_Model", "Guest"},
                                          {"Userid", "User"},
                                          {"Password", "Password"},
                                          {"Statusbar_back", "Back"},
                                          {"Mobile_Number_Verification", "Phone"},
                                          {"AgreeWithRules", "Accept the rules first"}});
  plat::ui::SetUrlOpener(std::make_shared<RecordingOpener>(opened));

  player = std::make_shared<Player>();
  // The global and the rig share one record, so a test that changes player changes what the
  // screens read.
  Player::player = player;
  CharacterPortraits::SetTable(portraits());
  RoleServices role;
  role.send = [this](Corvane::Net::ByteBuffer& payload, std::int16_t main, std::int32_t sub) {
    // The payload's bytes are stored rather than the buffer, together with the two ids exactly as
    // the caller passed them, even when those are 0.
    sent.push_back({payload.byteArry(), main, sub});
  };
  setRoleServices(std::move(role));
  start();
}

// The opener and the request sender reach this rig's members.
RoleRig::~RoleRig() { stop(); }

plat::GameObject& RoleRig::open(const std::string& templateName) {
  auto pattern = ResourcesLoader::load(templateName);
  // Throwing with the template's name makes a wrong name fail clearly here, before the null
  // pattern is dereferenced.
  if (!pattern) throw std::runtime_error("no template " + templateName);
  return ui.show(*pattern);
}

}  // namespace role_testing
