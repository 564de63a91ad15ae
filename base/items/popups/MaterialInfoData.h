#pragma once
// One way of the source guide: a line with its description that, when
// entered, goes where the thing is obtained (a panel, or a campaign star) and
// closes the guide. The jumps into screens above this library (the home planet,
// the campaign's attack rule) go through hooks set by the hub. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/tables/rows/MapRows.h"
#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

enum class MaterialWay : std::int32_t { NONE = 0, MaterialShop = 1, Integral = 2, Fight = 3, CorpsShop = 4, Slg = 5, Solo = 6 };

class MaterialInfoData : public plat::ui::ItemContext {
 public:
  static constexpr std::int32_t Type_Material = 1, Type_Exp = 2, Type_UpFormation = 3, Type_Stone = 4;
  static constexpr std::int32_t Exp_Type_Building = 1, Exp_Type_Colo = 2, Exp_Type_Fort = 3, Exp_Type_Ship = 4,
                                Exp_Type_Ammo = 5;
  static constexpr std::int32_t Stone_Type_Corps = 1, Stone_Type_Slg = 2;

  struct Hooks {
    // The campaign in PVE mode at the star; unset: BattleManager::SwitchToPVE.
    std::function<void(std::int16_t starSid)> switchToPVE;
    // The star can be attacked in the current campaign mode.
    std::function<bool(const FieldStar& star)> canAttack;
    // Back to the home station's planet view (MainScreen_Model::GoToPlanet).
    std::function<void()> goToPlanet;
  };
  static inline Hooks hooks;

  // A material entry; the guide sets the way, the row id, the star and the text.
  MaterialInfoData();
  MaterialInfoData(std::int32_t pathType, const std::string& text, std::int32_t expType);
  // A formation-upgrade entry.
  explicit MaterialInfoData(const std::string& text);
  // A material entry for a star: the player's record of it by row id, else a
  // copy of its table row; an empty text becomes "GetMaterialWay_Fight" with
  // the star's name.
  MaterialInfoData(const std::string& text, const std::string& sprite, MaterialWay source, std::int16_t materialSid,
                   std::int16_t starSid);

  MaterialWay m_type = MaterialWay::NONE;
  std::int16_t m_materialSid = 0;
  std::shared_ptr<FieldStar> star;
  std::int32_t m_pathtype = Type_Material;
  std::int32_t m_exptype = 0;
  plat::bind::Property<std::string> MaterialWayDescribeProperty;
  plat::bind::Property<bool> ShowNotFinishProperty{false};
  plat::bind::Property<bool> ShowCDLableProperty{false};
  plat::bind::Property<std::string> CDLableProperty;

  // The player's record of the star, else a copy of its row; none for id 0
  // with no row, or a row the table lacks.
  static std::shared_ptr<FieldStar> FindStar(std::int16_t starSid);
  // The star's lock and cooling-down marks.
  void RefreshStar();
  // Goes the entry's way, then broadcasts E_CloseGetMaterialInfo.
  void Enter();

 private:
  void registerAll();
  void enterMaterial();
  void enterExp();
};
