// What the colony ship model hears while it is enabled: turret installs and removals on
// its mounts, the editor's fleet and guard lists, a new station list (outside battle)
// and the skin chosen in a skin list.
#include "battle/session/BattleManager.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "battle/units/TurretBaseBehaviour.h"
#include "core/tables/rows/ColonizeStationSignals.h"
#include "core/tables/rows/Progress.h"

// Called from OnEnable and undone by RemoveListeners from OnDisable. Every handle goes into
// listening_, so clearing its two lists is the whole of the clean-up; a listener added outside
// them would outlast the disable.
void ColonizeShipBehaviour::AddListeners() {
  using TurretChange = Listener<std::shared_ptr<ColonizeStation>, std::int8_t, std::shared_ptr<Fort>>;
  auto& events = listening_.events;
  // One lambda serves three turret events: the tag names the listener and the install flag picks
  // between mounting and clearing. The flag is copied into the inner handler, because the outer
  // call has long returned when an event arrives.
  auto onTurret = [this](EGameEvent event, const char* tag, bool install) {
    listening_.events.emplace_back(Messenger::AddListener(
        event, TurretChange(this, tag, [this, install](const auto& station, const auto& slot, const auto& fort) {
          if (install) {
            addTurretEvent(station, slot, fort);
          } else {
            removeTurretEvent(station, slot, fort);
          }
        })));
  };
  onTurret(EGameEvent::E_OnInstallTurret, "addTurretEvent", true);
  onTurret(EGameEvent::E_OnUninstallTurret, "removeTurretEvent", false);
  // A destroyed turret goes through removeTurretEvent just as an uninstalled one does; only the
  // tag differs.
  onTurret(EGameEvent::E_OnDestroy_Colonize_Turret, "destroyTurretEvent", false);
  // Tested once per enable: a model enabled in another scene state stays without this listener
  // until it is enabled again.
  if (BattleManager::sceneState == BattleState::BATTLE_END) {
    using StationList = std::shared_ptr<std::vector<std::shared_ptr<ColonizeStation>>>;
    events.emplace_back(Messenger::AddListener(
        EGameEvent::E_colonizeStationListChange,
        Listener<StationList>(this, "colonizeStationListChange",
                              [this](const StationList& list) { colonizeStationListChange(list); })));
  }
  events.emplace_back(Messenger::AddListener(
      EGameEvent::E_colonizeStationSkinListChange,
      Listener<std::shared_ptr<Skin>>(this, "colonizeStationSkinChange",
                                      [this](const std::shared_ptr<Skin>& skin) { colonizeStationSkinChange(skin); })));
  // The signal handlers hold a Ref instead of this and test it on each call. They test defendEdit
  // as well, since a model may have no editor.
  plat::Ref<ColonizeShipBehaviour> self(this);
  listening_.signals.emplace_back(
      ColonizeStationSignals::fleetsChange.connect([self](const std::vector<std::shared_ptr<CombatUnit>>& units) {
        ColonizeShipBehaviour* model = self.get();
        if (model && model->defendEdit) model->defendEdit->fleetsChange(units, false);
      }));
  listening_.signals.emplace_back(
      ColonizeStationSignals::guardsChange.connect([self](const std::vector<std::shared_ptr<GuardSatellite>>& guards) {
        ColonizeShipBehaviour* model = self.get();
        if (model && model->defendEdit) model->defendEdit->GuardsChange(guards, false);
      }));
}

void ColonizeShipBehaviour::RemoveListeners() {
  listening_.events.clear();
  listening_.signals.clear();
}

void ColonizeShipBehaviour::addTurretEvent(const std::shared_ptr<ColonizeStation>&, const std::int8_t& slot,
                                           const std::shared_ptr<Fort>& fort) {
  // A slot without a mount of that index gives null from findBase, and the event is then ignored.
  if (TurretBaseBehaviour* mount = findBase(slot)) mount->NormalResetTurret(fort);
}

void ColonizeShipBehaviour::removeTurretEvent(const std::shared_ptr<ColonizeStation>&, const std::int8_t& slot,
                                              const std::shared_ptr<Fort>&) {
  if (TurretBaseBehaviour* mount = findBase(slot)) mount->removeTurret();
}

void ColonizeShipBehaviour::colonizeStationListChange(
    const std::shared_ptr<std::vector<std::shared_ptr<ColonizeStation>>>& list) {
  if (!colonizeStation || !list) return;
  for (const auto& station : *list) {
    // Stations are matched by uid, because the new list can hold other objects for the same
    // station. The first match is taken and the rest of the list is not read.
    if (station && station->uid == colonizeStation->uid) {
      init(station, true);
      return;
    }
  }
}

void ColonizeShipBehaviour::colonizeStationSkinChange(const std::shared_ptr<Skin>& skin) {
  // Without a skin the station's own m_skinSid is used, and without a station 0. ChangeSkin reads
  // 0 as a request for the default skin of the station type.
  ChangeSkin(skin ? skin->sid : colonizeStation ? colonizeStation->m_skinSid : std::int16_t{0});
}
