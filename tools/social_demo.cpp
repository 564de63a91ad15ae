// The social road against the stand-in game server's social script, in a fresh data
// folder on the fake clock: the player "me" logged in with three mails shown as mail
// rows (preview, age, tint); the first read (3005/1); the opponent's profile asked
// from the main screen (3042/1 -> 1296, the pop-up over the main screen) and his
// military page (3042/2 -> 1298, the ships in their rows' order); a blank mail refused
// and a mail sent (3005/6 -> 1200); a block from the pop-up, confirmed (3052/8 ->
// 1413); announcements rolling and static (1254) and server messages (1125) as the
// main screen's tie rows, five more making seven (six kept, the first dropped), then a
// tapped row removed and the rows renumbered; the share pop-up over the main screen,
// its capture "share.png" a second later with the networks the host offers, the share
// handed to the host ("handleShare"), the host's "success" confirmed (3044/1 -> 1278)
// and the pop-up closed; then the host's camera "success" opening the AR pop-up, a
// plane found by the AR session with the colony ship's copy on it, a photo through
// three render targets written as "ARShare.png" and offered on the share panel. Each
// request printed as "MAIN/SUB" with its bytes, each reply by its id with its body; it
// waits on applied answers, never on time, so two runs print the same. Exits 0 when
// the road finished.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "hub/main/MainScreen_Model.h"
#include "hub/scene/ARIOSComponent.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "hub/scene/PlanetBehaviour.h"
#include "platform/ar/ArSession.h"
#include "social/chat/TieItem.h"
#include "social/friends/MilitaryData.h"
#include "social/friends/OtherPlayerInfoManager.h"
#include "social/mail/MailBanner.h"
#include "tests/social/share/SocialRoadRig.h"
#include "tests/support/ChatWire.h"
#include "tools/RoadDemoStep.h"
#include "tools/ToolHelp.h"

namespace {

using share_testing::SocialRoadRig;
using testing_support::MailScript;

// The size in a PNG file's header, or "missing".
std::string pngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char h[24] = {};
  if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return "missing";
  auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
  return std::to_string(be(16)) + "x" + std::to_string(be(20));
}

std::shared_ptr<MainScreen_Model> listeningMainModel() {
  auto model = std::make_shared<MainScreen_Model>(plat::Ref<MainScreen_View>());
  model->AddListener();
  return model;
}

class SocialDemo {
 public:
  bool run() {
    std::printf("== login\n");
    if (!road_.login()) return fail("the login");
    road_.manager->Enter(Corvane::UI::UiTag::MainScreen);
    road_.frame();
    printBanners();
    return step("read the first mail", 1, 0, [this] { banners_.front()->ReadMail(); }) && printBanners() &&
           step("the opponent's profile", 1, 1,
                [] { OtherPlayerInfoManager::SendLookOverPlayerInfo(MailScript::kOpponent); }) &&
           printProfile() && step("his military page", 1, 1, [this] { onProfile("ShowMilitaryPage"); }) &&
           printProfile() &&
           step("a blank mail", 0, 0, [] { OtherPlayerInfoManager::SendMail(MailScript::kOpponent, "   "); }) &&
           step("a mail", 1, 1, [] { OtherPlayerInfoManager::SendMail(MailScript::kOpponent, "  see you  "); }) &&
           printEvents() && step("a block", 1, 1, [this] { block(); }) && printProfile() &&
           step("notices", 0, 3,
                [this] {
                  ties_ = listeningMainModel();
                  road_.rig.server.push(testing_support::SocialScript::notices());
                }) &&
           printNotices() && step("five more server messages", 0, 1, [this] { moreMessages(); }) && printTies() &&
           step("the third tie row tapped", 0, 0, [this] { tapTie(2); }) && printTies() && dropTies() &&
           sharePopup() && arPopup();
  }

 private:
  static bool fail(const char* what) {
    std::fprintf(stderr, "social_demo: %s did not finish\n", what);
    return false;
  }

  bool step(const char* title, std::size_t requests, std::size_t replies, const std::function<void()>& action) {
    return demo_support::RoadDemoStep(road_, shown_, "social_demo", title, requests, replies, action);
  }

  bool printBanners() {
    if (banners_.empty()) {
      for (const auto& mail : Player::player->Mails()) banners_.push_back(std::make_shared<MailBanner>(mail));
      std::stable_sort(banners_.begin(), banners_.end(),
                       [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    }
    for (const auto& b : banners_) {
      std::printf("   mail %d \"%s\" from \"%s\": \"%s\", %s, read %d, tint %s\n", b->m_Mail->uid, b->Title.get().c_str(),
                  b->Sender.get().c_str(), b->Briefing.get().c_str(), b->SendTime.get().c_str(), b->IsRead.get() ? 1 : 0,
                  b->awardIconColor.get().c_str());
    }
    return true;
  }

  void onProfile(const char* command) {
    if (POP_PersonalInfo_Model* profile = road_.rig.profile()) profile->Invoke(command);
  }

  void block() {
    onProfile("OnBlockBtn");
    road_.frame();
    if (!road_.rig.ui.click("UIRoot/Overlay/POP_Dialog(Clone)/Content/Right")) std::printf("   no block dialog\n");
  }

  bool printProfile() {
    POP_PersonalInfo_Model* p = road_.rig.profile();
    if (!p) {
      std::printf("   no profile shown\n");
      return true;
    }
    std::printf("   profile \"%s\" %s, over the main screen %d, corps \"%s\" (%d), page %d, block \"%s\", blocked %d\n",
                p->PlayerName.get().c_str(), p->PlayerLevel.get().c_str(), p->IsMain.get() ? 1 : 0,
                p->CorpsName.get().c_str(), p->HasCorps.get() ? 1 : 0, p->TabIndex.get(), p->BlockBtnTxt.get().c_str(),
                FriendManager::IsBlock(MailScript::kOpponent) ? 1 : 0);
    const std::shared_ptr<MilitaryData>& military = OtherPlayerInfoManager::militaryData;
    if (!military) return true;
    std::printf("   ships (row, sort key, count):");
    for (const auto& ship : military->shipList) std::printf(" [%d %d %d]", ship->sid, ship->sortid, ship->count);
    std::printf("; cells %zu\n", p->WeaponList.size());
    return true;
  }

  bool printEvents() {
    for (const std::string& e : road_.events) std::printf("   %s\n", e.c_str());
    road_.events.clear();
    return true;
  }

  bool printNotices() {
    for (const auto& a : GeneralManager::GetManager<CommonManager>().announceList) {
      std::printf("   announcement type %d, passes %d, seconds %.0f: \"%s\"\n", static_cast<int>(a->m_type), a->rollingNum,
                  a->lastedTime, a->m_annoceText.c_str());
    }
    return printTies();
  }

  void moreMessages() {
    std::vector<std::string> labels;
    for (int i = 3; i <= 7; ++i) labels.push_back("message " + std::to_string(i));
    road_.rig.server.push({testing_support::SocialScript::framed(1125, testing_support::serverMessages(labels))});
  }

  void tapTie(std::size_t at) {
    if (at < ties_->TieItemList.size()) ties_->TieItemList.at(at)->OnClick();
  }

  // The main screen's tie rows: position and label.
  bool printTies() {
    std::printf("   tie rows %zu:", ties_->TieItemList.size());
    for (const auto& tie : ties_->TieItemList.items()) std::printf(" [%d \"%s\"]", tie->index, tie->TieLableProperty.get().c_str());
    std::printf("\n");
    return true;
  }

  // The tie rows' model stops listening before the share road.
  bool dropTies() {
    ties_->RemoveListener();
    return true;
  }

  bool printShare() {
    POP_Share* popup = road_.sharePopup();
    if (!popup) {
      std::printf("   share pop-up closed\n");
      return printEvents();
    }
    const POP_Share_Model& m = *popup->m_model;
    std::printf("   share pop-up: left %d, share panel %d, tips \"%s\", networks:", m.ShowLeft.get() ? 1 : 0,
                m.ShowShare.get() ? 1 : 0, m.ShareAwardTips.get().c_str());
    for (const auto& cell : m.PlatformList.items()) std::printf(" %s", cell->m_Type.c_str());
    std::printf("\n");
    return printEvents();
  }

  bool printHost() {
    for (const auto& call : road_.host->calls()) {
      std::string args;
      for (const auto& a : call.args) {
        std::string shown = a;
        // The data folder is fresh on every run: its path is printed by name.
        if (auto at = shown.find(road_.data.path().string()); at != std::string::npos) {
          shown.replace(at, road_.data.path().string().size(), "<data>");
        }
        args += " \"" + shown + "\"";
      }
      std::printf("   host %s%s\n", call.method.c_str(), args.c_str());
    }
    road_.host->clearCalls();
    return true;
  }

  bool sharePopup() {
    road_.host->inject("getPackageNameRSP", std::string(SocialRoadRig::kMainEdition) + ",2");
    road_.host->clearCalls();
    return step("the share pop-up", 0, 0, [] { JShareManager::CreateShare({}); }) && printShare() &&
           step("a second later", 0, 0, [this] {
             road_.advance(POP_Share::kCaptureDelay + 0.1f);
             road_.frame();
             road_.frame();
           }) &&
           printShare() && printFile("share.png") &&
           step("shared to the first network", 0, 0,
                [this] { road_.sharePopup()->m_model->PlatformList.at(0)->HandleShare(); }) &&
           printHost() && step("the host's success", 1, 1, [this] { road_.host->inject("ShareEffect", "success"); }) &&
           printShare();
  }

  bool printFile(const char* name) {
    std::printf("   %s %s\n", name, pngSize(road_.data / name).c_str());
    return true;
  }

  bool printAr() {
    POP_ShareAR* popup = road_.arPopup();
    if (!popup) {
      std::printf("   no AR pop-up\n");
      return true;
    }
    const POP_ShareAR_Model& m = *popup->m_Model;
    std::printf("   AR pop-up: buttons %d, top tip %d, bottom tip %d, photo mode %d, share panel %d, status bar %d, "
                "targets rented %zu, networks:",
                m.RightBtn.get() ? 1 : 0, m.TopTips.get() ? 1 : 0, m.BottomTips.get() ? 1 : 0,
                m.RightShootIcon.get() ? 1 : 0, m.ShowShare.get() ? 1 : 0, road_.statusBar->activeSelf() ? 1 : 0,
                plat::RenderTexture::temporaryCount());
    for (const auto& cell : m.PlatformList.items()) std::printf(" %s", cell->m_Type.c_str());
    std::printf("\n");
    return true;
  }

  // The home planet with its colony ship, whose copy the AR view stands on the plane.
  void homePlanet() {
    plat::Engine& engine = road_.rig.h.engine();
    auto& planet = engine.CreateObject("homeworld").AddComponent<PlanetBehaviour>();
    plat::GameObject& ship = engine.CreateObject("colony");
    planet.playerColonialShip = plat::Ref<ColonizeShipBehaviour>(&ship.AddComponent<ColonizeShipBehaviour>());
    PlanetBehaviour::selectedPlanet = plat::Ref<PlanetBehaviour>(&planet);
  }

  bool arPopup() {
    session_ = std::make_shared<plat::ar::FakeArSession>();
    plat::ar::SetCurrentSession(session_);
    homePlanet();
    return step("the camera's success", 0, 0,
                [this] {
                  road_.host->inject("CameraState", "success");
                  // The template's AR view is the hub's: the social stage does not know its
                  // type, so it is added here as the hub's template would have it.
                  POP_ShareAR* popup = road_.arPopup();
                  plat::GameObject* camera = popup ? popup->m_ARCameraObject.get() : nullptr;
                  if (camera && !camera->GetComponentIfAny<ARIOSComponent>()) camera->AddComponent<ARIOSComponent>();
                }) &&
           printAr() && step("a plane found", 0, 0, [this] {
             session_->DeliverFrame();
             session_->DeliverAnchor({"floor", {0.0f, -1.0f, 2.0f}});
           }) &&
           printAr() && step("a photo", 0, 0, [this] {
             road_.arPopup()->m_Model->OnBtnShootClicked();
             for (int i = 0; i < 3; ++i) road_.frame();
           }) &&
           printAr() && printFile("ARShare.png") && printRenderLog() &&
           step("closed", 0, 0, [this] { road_.arPopup()->back(); }) && printAr() && printStatus();
  }

  bool printRenderLog() {
    for (const std::string& call : plat::RenderLog::calls()) std::printf("   render: %s\n", call.c_str());
    return true;
  }

  bool printStatus() {
    std::printf("   status bar %d, targets rented %zu\n", road_.statusBar->activeSelf() ? 1 : 0,
                plat::RenderTexture::temporaryCount());
    plat::ar::SetCurrentSession(nullptr);
    PlanetBehaviour::selectedPlanet.reset();
    return true;
  }

  SocialRoadRig road_;
  // The main screen's model without its view, listening from the notices on: only
  // its tie rows are read.
  std::shared_ptr<MainScreen_Model> ties_;
  Corvane::UI::UiTag shown_ = Corvane::UI::UiTag::None;
  std::vector<std::shared_ptr<MailBanner>> banners_;
  std::shared_ptr<plat::ar::FakeArSession> session_;
};

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: social_demo\n"
    "Mail rows, a profile, a mail sent, a block, notices, the share pop-up and the AR share\n"
    "pop-up's photo.\n"
    "  Against the stand-in game server on loopback; prints each request as MAIN/SUB with its\n"
    "  bytes, each reply by its id and each panel as it becomes current; the same on every\n"
    "  run. Ends \"social_demo: done\", exit 0.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  SocialDemo demo;
  if (!demo.run()) return 1;
  std::printf("social_demo: done\n");
  return 0;
}
