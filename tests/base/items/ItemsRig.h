/*
 * Sets up a small game state for the item tests and turns the events the services broadcast into
 * short texts. The constructor installs and starts the services, fills the tables, creates the
 * player and then starts listening. A test sends a request, feeds a reply through the base rig and
 * compares the bytes in sent, the player's state and the texts in events. Each text is a name
 * followed by the event's arguments, in the order they were broadcast.
 */
#pragma once
// The base rig with both item services installed, equipment rows 10701 to 10703
// (a line; 10703 its top), materials 3001 and 3002, buff item 909, station 77
// and a recorder of the item events.
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/items/EquipManager.h"
#include "base/items/EquipStorageManager.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "core/Messenger.h"
#include "tests/base/BaseRig.h"
#include "tests/support/LogCapture.h"

namespace base_tests {

class ItemsRig : public BaseRig {
 public:
  ItemsRig() {
    // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
    // used in a constructor.
    EXPECT_TRUE(InstallEquipStorageManager());
    EXPECT_TRUE(InstallEquipManager());
    EXPECT_TRUE(InstallShipFactoryManager());
    GeneralManager::InitManager();
    // Comes after the installs and InitManager and before a test can feed a reply, which needs its
    // handler in place.
    GeneralManager::RegistNetHandler();
    equip(10701, 10702);
    equip(10702, 10703);
    // A next sid of 0 ends the line, so 10703 cannot be strengthened further.
    equip(10703, 0);
    for (std::int16_t sid : {3001, 3002, 909}) tables->propsSample.Add(row<Props>(sid));
    Player& p = makePlayer();
    station = row<ColonizeStation>(601);
    station->uid = 77;
    // The player's list and the station member share one object, so a test that equips station
    // changes what the services see.
    p.ColonizeStationList().push_back(station);
    listen();
  }

  void equip(std::int16_t sid, std::int16_t next) {
    auto e = row<Equipment>(sid);
    e->nextSid = next;
    e->maxSid = 10703;
    tables->equipmentSample.Add(e);
  }
  // A held copy of the row under the uid.
  std::shared_ptr<Equipment> held(std::int16_t sid, std::int32_t uid) {
    // Only the uid is set. The caller still has to give the item to the player or place it on the
    // station.
    auto e = tables->equipmentSample.getInstance(sid);
    e->UID = uid;
    return e;
  }

  EquipStorageManager& storage() { return *EquipStorageManager::Find(); }
  EquipManager& equipment() { return *EquipManager::Find(); }
  // Needs at least one request in sent, as back() on an empty list is undefined. The reference is
  // into that list, so compare it before sending again.
  const std::string& lastSent() const { return sent.back().hex; }

  std::shared_ptr<ColonizeStation> station;
  // Grows until a test clears it, so a test with several steps empties it between them.
  std::vector<std::string> events;
  testing_support::LogCapture log;

 private:
  // Args come first so that a caller can spell out the event's argument types while the type of
  // the formatting lambda is deduced.
  template <class... Args, class Format>
  void on(EGameEvent event, const char* name, Format format) {
    Messenger::AddListener(event, Listener<Args...>(this, name, [this, name, format](const Args&... a) {
                             // The callback writes into this rig, so it is valid only while the
                             // rig lives.
                             events.push_back(std::string(name) + format(a...));
                           }));
  }
  void listen() {
    using Item = std::shared_ptr<Equipment>;
    on<std::int32_t>(EGameEvent::E_EQUIP_MAKE_RSP, "make", [](std::int32_t uid) { return fmt::format(" {}", uid); });
    on<std::int32_t, std::int8_t, Item>(EGameEvent::E_EQUIP_STRENGTH_RSP, "strengthen",
                                        [](std::int32_t uid, std::int8_t slot, const Item& item) {
                                          // A null item means there was no next row; it is written
                                          // as 0 so the text keeps its three numbers.
                                          return fmt::format(" {} {} {}", uid, slot, item ? item->sid : 0);
                                        });
    on<std::int16_t, std::int32_t, std::int32_t>(EGameEvent::E_ShipUplevel_Equip, "slot4",
                                                 [](std::int16_t sid, std::int32_t slot, std::int32_t station) {
                                                   return fmt::format(" {} {} {}", sid, slot, station);
                                                 });
    on<>(EGameEvent::E_USE_PROPERTY_RSP, "use", [] { return std::string(); });
    on<std::int16_t>(EGameEvent::E_STOREAGE_BUY_BUFF_RSP, "buyBuff", [](std::int16_t sid) { return fmt::format(" {}", sid); });
    on<>(EGameEvent::E_MATERIAL_REFRESH, "shop", [] { return std::string(); });
    on<std::int16_t>(EGameEvent::E_BUY_MATERIAL_RSP, "buyMaterial", [](std::int16_t sid) { return fmt::format(" {}", sid); });
    on<std::int16_t, std::int32_t>(EGameEvent::E_Props_Resolve_RSP, "resolve",
                                   [](std::int16_t sid, std::int32_t n) { return fmt::format(" {} {}", sid, n); });
    on<std::int8_t, std::int16_t>(EGameEvent::E_Ship_Destroy_RSP, "ships",
                                  [](std::int8_t t, std::int16_t n) { return fmt::format(" {} {}", t, n); });
    on<std::int8_t, std::int16_t>(EGameEvent::E_Ammo_Destroy_RSP, "ammos",
                                  [](std::int8_t t, std::int16_t n) { return fmt::format(" {} {}", t, n); });
    on<std::int32_t>(EGameEvent::E_EQUIP_DECOMPOSE, "decompose", [](std::int32_t uid) { return fmt::format(" {}", uid); });
    using Placed = std::uint8_t;
    on<std::int32_t, std::int32_t, Placed>(EGameEvent::E_EQUIP_COL_WEAR_RSP, "wear",
                                           [](std::int32_t s, std::int32_t u, Placed slot) {
                                             return fmt::format(" {} {} {}", s, u, slot);
                                           });
    on<std::int32_t, std::int32_t, Placed>(EGameEvent::E_EQUIP_COL_REMOVE_RSP, "remove",
                                           [](std::int32_t s, std::int32_t u, Placed slot) {
                                             return fmt::format(" {} {} {}", s, u, slot);
                                           });
  }
};

}  // namespace base_tests
