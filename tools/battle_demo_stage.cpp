#include "tools/battle_demo_stage.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "battle/session/BattleManager.h"
#include "core/GeneralManager.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/SampleFactoryComponent.h"
#include "net/ByteBuffer.h"
#include "platform/render/MaterialFile.h"
#include "platform/res/Package.h"
#include "player/GameRequests.h"
#include "tests/support/BattleClientWiring.h"
#include "tests/support/BattleScenario.h"

namespace battle_tools {

BattleToolStage::BattleToolStage(const std::filesystem::path& package, float frameSeconds)
    : UiRig(&testing_support::ResetBattleClient) {
  h.setFrameSeconds(frameSeconds);
  ProcessServices services;
  services.package = std::make_shared<plat::Package>(package);
  // The package's materials, as the client's road adds them.
  plat::AddPackageMaterials(*services.package);
  setProcessServices(std::move(services));
  // The tables as the boot loads them, from the process's package.
  h.engine().CreateObject("Tables").AddComponent<SampleFactoryComponent>();

  testing_support::InstallBattleClient();
  ResourcesLoader::Hooks hooks;
  hooks.source = [](std::string_view path) -> ResourcesLoader::TemplatePtr {
    if (auto panel = testing_support::BareBattlePanels(path)) return panel;
    return LoadTemplateFromPackage(path);
  };
  hooks.inBattleScene = [] { return BattleManager::InBattleScene(); };
  ResourcesLoader::SetHooks(std::move(hooks));
  // The ids are the payload's first three bytes (the sender's own ids name only watched requests).
  SetGameRequestSender([this](Corvane::Net::ByteBuffer& payload, std::int16_t, std::int32_t) {
    SentRequest request;
    request.payload = payload.byteArry();
    if (request.payload.size() >= 3) {
      request.mainId = std::int16_t(request.payload[0] | (request.payload[1] << 8));
      request.subId = request.payload[2];
    }
    sent_.push_back(std::move(request));
    if (watch_) watch_(sent_.back());
  });
  start();
  startManager();
  // The package's battle scene carries the driver, the orbit camera's view settings and
  // the player's commands.
  scene_ = ResourcesLoader::loadInstance(testing_support::scenario::kScenePath);
  frame();
  // The panels the shell made from the package name components of other features: only
  // the tables that failed to load and what the battle logs from here on are reported.
  tableErrors_ = log.starting(plat::LogLevel::Error, "LoadFile Erro:");
  log.clear();
}

BattleToolStage::~BattleToolStage() {
  SetGameRequestSender({});
  if (plat::GameObject* scene = scene_.get()) h.engine().DestroyImmediate(*scene);
  stop();
  SampleFactoryComponent::setTables(nullptr);
}

void BattleToolStage::deliver(std::int16_t replyId, Corvane::Net::ByteBuffer& body) {
  const auto handler = GeneralManager::FindHandler(replyId);
  if (!handler) throw std::logic_error("the client has no handler of reply " + std::to_string(replyId));
  handler(replyId, body);
}

std::vector<std::string> BattleToolStage::warnings() const {
  std::vector<std::string> lines = tableErrors_;
  for (const auto& line : log.lines()) {
    if (line.level != plat::LogLevel::Log) lines.push_back(line.text);
  }
  return lines;
}

std::optional<std::string> BattleToolStage::loggedDigest() const {
  const std::vector<std::string> lines = log.starting(plat::LogLevel::Log, "battle digest ");
  if (lines.empty()) return std::nullopt;
  return lines.back();
}

bool BattleToolStage::ready() const { return BattleSceneBehaviour::current.get() != nullptr; }

}  // namespace battle_tools
