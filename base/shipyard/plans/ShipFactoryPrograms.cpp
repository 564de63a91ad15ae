/*
 * Turns plan requests into messages and replies into changes of the shared plan table. A good list
 * reply rebuilds the table and announces it, and a good save reply overwrites one plan in place.
 * The produce reply is passed on as an event, and the fill-in reply only warns on failure. The
 * list and save handlers look the service up when a reply arrives, so the registered handlers hold
 * no pointer to it.
 */
#include "base/shipyard/plans/ShipFactoryPrograms.h"

#include <algorithm>
#include <vector>

#include "base/shipyard/ShipFactoryManager.h"
#include "base/shipyard/plans/POP_OneBtnBuildShips.h"
#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "net/ProtoBody.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"
#include "player/GameRequests.h"
#include "proto/Client.pb.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/shell/ServerText.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

using Corvane::Net::ByteBuffer;
using Corvane::Net::ProtoBody::readStatusReply;

namespace {

using Plan = ShipFactoryPrograms::Plan;

// The writer refers to the message instead of copying it, so it has to run while the caller's
// local message still exists.
void sendPlanRequest(std::uint8_t sub, const google::protobuf::MessageLite& message) {
  SendGameRequest(ShipFactoryPrograms::SHIP_BUY_REQ, sub, false,
                  [&message](ByteBuffer& b) { Corvane::Net::ProtoBody::write(b, message); });
}

// Entries by slot index, equal indexes keeping their order.
void sortEntries(Plan& plan) {
  // The entries are copied out before the plan is cleared and then added back in order: indexes 2,
  // 0, 2 become 0, 2, 2, with the two 2s as they stood.
  std::vector<Proto::formation> entries(plan.formation().begin(), plan.formation().end());
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Proto::formation& a, const Proto::formation& b) { return a.index() < b.index(); });
  plan.clear_formation();
  for (auto& e : entries) *plan.add_formation() = std::move(e);
}

void warnFailure(const Proto::ResultInfo& result) { PopServerWarning(result.err_info()); }

}  // namespace

void ShipFactoryPrograms::RegistNetHandler() {
  GeneralManager::RegistProtocal(GET_ON_POINT_FORMATION_RSP, [](std::int16_t, ByteBuffer& b) {
    if (ShipFactoryPrograms* service = Find()) {
      service->OnGetList(b);
    } else {
      // With no service registered, a temporary one takes the reply: the body is still parsed and
      // the warning or event still goes out, but the rebuilt table ends with the temporary.
      ShipFactoryPrograms().OnGetList(b);
    }
  });
  GeneralManager::RegistProtocal(SAVE_POINT_PRODUCE_FORMATION_RSP, [](std::int16_t, ByteBuffer& b) {
    if (ShipFactoryPrograms* service = Find()) {
      service->OnSave(b);
    } else {
      // The temporary's table is empty, so a successful save replaces no plan here and only shows
      // the notice.
      ShipFactoryPrograms().OnSave(b);
    }
  });
  GeneralManager::RegistProtocal(ONE_POINT_PRODUCE_FORMATION_RSP, [](std::int16_t, ByteBuffer& b) { OnProduce(b); });
  GeneralManager::RegistProtocal(ONE_POINT_FILL_IN_FORMATION_RSP, [](std::int16_t, ByteBuffer& b) { OnFillIn(b); });
}

void ShipFactoryPrograms::SendGetOnPointFormation() { SendGameRequest(SHIP_BUY_REQ, SHIP_GETLIST, false); }

void ShipFactoryPrograms::OnPointProduceFormation(std::int32_t num, const Plan* systemPlan) {
  Proto::CLIENT_LOGIC_ONE_POINT_PRODUCE_FORMATION message;
  message.set_formation_num(num);
  // A null plan leaves this field unset, and the message then names the plan by its number alone.
  if (systemPlan) *message.mutable_system_formation_manager() = *systemPlan;
  sendPlanRequest(SHIP_PRODUCE, message);
}

void ShipFactoryPrograms::SendSaveFormation(std::int32_t num, const Plan& plan) {
  Proto::CLIENT_LOGIC_SAVE_POINT_PRODUCE_FORMATION message;
  message.set_formation_num(num);
  *message.mutable_formation_manager() = plan;
  sendPlanRequest(SHIP_SAVE, message);
}

void ShipFactoryPrograms::SendGetOnPointFullIn(std::int32_t num) {
  Proto::CLIENT_LOGIC_ONE_POINT_FILL_IN_FORMATION message;
  message.set_formation_num(num);
  sendPlanRequest(SHIP_CRAM, message);
}

void ShipFactoryPrograms::CreateOneBtnCreateShipPage(const Corvane::UI::UIArgs& args) {
  Corvane::UI::UIManager* panels = Corvane::UI::UIManager::Instance();
  if (!panels) {
    plat::log::warning("build plans: no panel manager to open the pop-up under");
    return;
  }
  const std::string name = Corvane::UI::UiTagName(Corvane::UI::UiTag::POP_OneBtnBuildShips);
  plat::Ref<plat::GameObject> made = ResourcesLoader::loadInstance(name, plat::Ref<plat::GameObject>(panels->gameObject()));
  if (!made) return;
  made->transform().setLocalScale(plat::Vector3::one);
  auto* view = made->GetComponent<POP_OneBtnBuildShips_View>();
  if (!view) {
    plat::log::warning("build plans: the template " + name + " has no POP_OneBtnBuildShips_View");
    // The instance was loaded under the panel manager, so it is destroyed here; otherwise it would
    // stay there with no view to show it.
    plat::Destroy(*made);
    return;
  }
  view->show(args);
}

void ShipFactoryPrograms::Rebuild(const Proto::LOGIC_CLIENT_GET_ON_POINT_FORMATION& reply) {
  // Only the table's pointers go. A card that still shares an old plan keeps that object alive,
  // but its edits no longer reach the table.
  produceProgramDic.clear();
  for (const Plan& received : reply.system_formation_manager()) {
    if (produceProgramDic.contains(received.num())) continue;
    auto plan = std::make_shared<Plan>(received);
    plan->set_recommended_solution(true);
    sortEntries(*plan);
    plan->set_name(plat::ui::Localization::Get("Now_use"));
    produceProgramDic.insert(plan->num(), plan);
  }
  bool first = true;
  for (const Plan& received : reply.player_formation_manager()) {
    // The first plan with a number wins, so server plans come before player plans. With server
    // plans 1 and 2 and player plans 2, 3 and 4, player plan 2 is skipped without using up the
    // first name: 3 gets the "Plan1" text and 4 the "Plan2" text.
    if (produceProgramDic.contains(received.num())) continue;
    auto plan = std::make_shared<Plan>(received);
    plan->set_recommended_solution(false);
    sortEntries(*plan);
    plan->set_name(plat::ui::Localization::Get(first ? "Plan1" : "Plan2"));
    first = false;
    produceProgramDic.insert(plan->num(), plan);
  }
  // Comes last, so that listeners find the finished table.
  Messenger::Broadcast(EGameEvent::E_GET_ON_POINT_FORMATION_RSP);
}

void ShipFactoryPrograms::OnGetList(ByteBuffer& b) {
  const auto reply = readStatusReply<Proto::LOGIC_CLIENT_GET_ON_POINT_FORMATION>(b);
  // A refused list leaves the present table as it was and sends no event.
  if (!reply.result().is_success()) {
    warnFailure(reply.result());
    return;
  }
  Rebuild(reply);
}

void ShipFactoryPrograms::OnSave(ByteBuffer& b) {
  const auto reply = readStatusReply<Proto::LOGIC_CLIENT_SAVE_POINT_PRODUCE_FORMATION>(b);
  if (!reply.result().is_success()) {
    warnFailure(reply.result());
    return;
  }
  const Plan& saved = reply.player_formation_manager();
  // A number the table does not hold adds no entry; the success notice below appears either way.
  if (PlanPtr* held = produceProgramDic.find(saved.num())) {
    // The cards share the plan object: replace its contents so they show the saved plan.
    if (*held) {
      **held = saved;
    } else {
      *held = std::make_shared<Plan>(saved);
    }
  }
  Corvane::UI::UITopManager::PopSucess(plat::ui::Localization::Get("Plan_save_sucess"));
}

void ShipFactoryPrograms::OnProduce(ByteBuffer& b) {
  const auto reply = readStatusReply<Proto::LOGIC_CLIENT_ONE_POINT_PRODUCE_FORMATION>(b);
  // Sent for success and failure alike, so listeners have to read the result themselves.
  Messenger::Broadcast(EGameEvent::E_ONE_POINT_PRODUCE_FORMATION_RSP, reply);
}

void ShipFactoryPrograms::OnFillIn(ByteBuffer& b) {
  const auto reply = readStatusReply<Proto::LOGIC_CLIENT_ONE_POINT_FILL_IN_FORMATION>(b);
  if (!reply.result().is_success()) warnFailure(reply.result());
}

// The pointer leads into the manager itself, so it is good only as long as the manager lives; the
// handlers here fetch it anew for each reply.
ShipFactoryPrograms* ShipFactoryPrograms::Find() {
  ShipFactoryManager* manager = ShipFactoryManager::Find();
  return manager ? &manager->programs : nullptr;
}
