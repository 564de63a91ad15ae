#pragma once
// The build-plan side of the ship factory service, held by ShipFactoryManager: the
// plan table by plan number, the four plan requests (3003/14 to 17, none waited
// for), their four replies (2080 to 2083) and the opening of the one-button build
// pop-up. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "net/ByteBuffer.h"
#include "platform/containers/OrderedMap.h"
#include "ui/shell/UIArgs.h"

namespace Proto {
class formationManager;
class LOGIC_CLIENT_GET_ON_POINT_FORMATION;
}  // namespace Proto

class ShipFactoryPrograms {
 public:
  using Plan = Proto::formationManager;
  using PlanPtr = std::shared_ptr<Plan>;
  using PlanTable = plat::OrderedMap<std::int32_t, PlanPtr>;

  static constexpr std::int16_t SHIP_BUY_REQ = 3003;
  static constexpr std::uint8_t SHIP_SAVE = 14, SHIP_PRODUCE = 15, SHIP_CRAM = 16, SHIP_GETLIST = 17;
  static constexpr std::int16_t ONE_POINT_PRODUCE_FORMATION_RSP = 2080, ONE_POINT_FILL_IN_FORMATION_RSP = 2081,
                                SAVE_POINT_PRODUCE_FORMATION_RSP = 2082, GET_ON_POINT_FORMATION_RSP = 2083;

  // Back at login: no plans.
  void UnInitialize() { produceProgramDic.clear(); }
  // The four replies, each applied to the plans of the registered ship factory service.
  static void RegistNetHandler();

  // The plans by number in insertion order: the server's first, in reply order, then
  // the player's. The plan objects are shared with the plan cards, which edit them.
  PlanTable produceProgramDic;

  // 3003/17 with nothing after the ids.
  static void SendGetOnPointFormation();
  // 3003/15: the plan number and, for a recommended plan, the plan itself.
  static void OnPointProduceFormation(std::int32_t num, const Plan* systemPlan);
  // 3003/14: the plan number and the plan.
  static void SendSaveFormation(std::int32_t num, const Plan& plan);
  // 3003/16: the fleet fill-in of the formation screen.
  static void SendGetOnPointFullIn(std::int32_t num);
  // Loads the pop-up from its template under the panel manager at scale one and shows
  // it with the arguments; nothing (logged) without the panel manager or the template.
  static void CreateOneBtnCreateShipPage(const Corvane::UI::UIArgs& args);

  // The replies, each parsed whole before anything changes; a body that is no
  // well-formed message throws and changes nothing. Public for tests.
  void OnGetList(Corvane::Net::ByteBuffer& b);
  void OnSave(Corvane::Net::ByteBuffer& b);
  static void OnProduce(Corvane::Net::ByteBuffer& b);
  static void OnFillIn(Corvane::Net::ByteBuffer& b);

  // Rebuilds the table from a successful list reply: the server's plans named
  // "Now_use", then each player plan whose number is new, the first named "Plan1" and
  // every later one "Plan2"; entries sorted by slot index (stable). Then announces it.
  void Rebuild(const Proto::LOGIC_CLIENT_GET_ON_POINT_FORMATION& reply);

  // The plans of the registered ship factory service, or none.
  static ShipFactoryPrograms* Find();
};
