/*
 * Fills and runs the source guide. Its view builds the model in Awake, and show then picks a fill
 * method by the first argument, each of which sets the title and appends entries to the bound
 * list. Closing goes through one event: an entry's Enter and the close command both broadcast
 * E_CloseGetMaterialInfo, and the view's listener answers by destroying the object. Awake must
 * have run before show, which uses the model without testing it.
 */
#include "base/items/popups/GetMaterialInfo_View.h"

#include <fmt/format.h>

#include "base/items/popups/MaterialWayTexts.h"
#include "base/items/popups/PopupArgs.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"
#include "player/corps/CorpsManager.h"

namespace {

using plat::ui::Localization;

// The way numbers the guide lists and their description keys.
const char* wayKey(std::int32_t way) {
  // Way 3, Fight, has no key because fight entries are built from star items. A bare "3" in the
  // text therefore adds no entry and, unlike a Bad item, is passed over without a log.
  switch (way) {
    case 1: return "GetMaterialWay_MaterialShop";
    case 2: return "GetMaterialWay_Integral";
    case 4: return "GetMaterialWay_CorpsShop";
    case 5: return "GetMaterialWay_Slg";
    case 6: return "GetMaterialWay_Solo";
    default: return nullptr;
  }
}

}  // namespace

GetMaterialInfo_Model::GetMaterialInfo_Model() {
  registerProperty("Title", TitleProperty);
  registerCollection("MaterialInfoList", MaterialInfoList);
  registerCommand("DestoryClick", [] { DestoryClick(); });
}

void GetMaterialInfo_Model::DestoryClick() { Messenger::Broadcast(EGameEvent::E_CloseGetMaterialInfo); }

bool GetMaterialInfo_Model::FillMaterialWays(std::int16_t materialSid) {
  TitleProperty.set(Localization::Get("Get_Material_Way"));
  auto tables = SampleFactoryComponent::Tables();
  auto material = tables ? tables->propsSample.get(materialSid) : nullptr;
  // The title is already set here, so a material with no row or no ways leaves the guide open with
  // an empty list.
  if (!material || material->getWay.empty()) return false;
  const auto items = ParseMaterialWays(material->getWay);
  for (const MaterialWayItem& item : items) {
    if (item.kind == MaterialWayItem::Kind::Star) {
      // The item's value came from an int16 parse, so narrowing it back loses nothing. The empty
      // text makes the constructor build the line from the star's name.
      auto entry = std::make_shared<MaterialInfoData>(std::string(), std::string(), MaterialWay::Fight, materialSid,
                                                      static_cast<std::int16_t>(item.value));
      if (entry->star) {
        MaterialInfoList.add(entry);
      } else {
        plat::log::warning(fmt::format("material {} way \"{}\" names no star", materialSid, item.text));
      }
    } else if (item.kind == MaterialWayItem::Kind::Bad) {
      plat::log::warning(fmt::format("material {} way \"{}\" is no number", materialSid, item.text));
    } else if (const char* key = wayKey(item.value)) {
      auto entry = std::make_shared<MaterialInfoData>();
      // wayKey lets through only 1, 2, 4, 5 and 6, so the cast yields a named MaterialWay.
      // m_pathtype keeps its default Type_Material, which sends Enter to the branch that reads
      // m_type.
      entry->m_type = static_cast<MaterialWay>(item.value);
      entry->m_materialSid = materialSid;
      entry->MaterialWayDescribeProperty.set(Localization::Get(key));
      MaterialInfoList.add(entry);
    }
  }
  // Counts parsed items, not listed entries. "1,x" gives false although only one way is listed,
  // while a lone "x" gives true with nothing listed.
  return items.size() == 1;
}

void GetMaterialInfo_Model::FillExpWays() {
  TitleProperty.set(Localization::Get("Get_Exp"));
  // Relies on the Exp_Type constants running without a gap from 1 to 5; the same number picks the
  // text, Get_Exp_Path_1 to Get_Exp_Path_5, and the entry's target.
  for (std::int32_t kind = MaterialInfoData::Exp_Type_Building; kind <= MaterialInfoData::Exp_Type_Ammo; ++kind) {
    MaterialInfoList.add(std::make_shared<MaterialInfoData>(MaterialInfoData::Type_Exp,
                                                            Localization::Get(fmt::format("Get_Exp_Path_{}", kind)), kind));
  }
}

void GetMaterialInfo_Model::FillFormationWay() {
  TitleProperty.set(Localization::Get("Up_Formation"));
  MaterialInfoList.add(std::make_shared<MaterialInfoData>(Localization::Get("Up_Formation")));
}

void GetMaterialInfo_Model::FillStoneWays() {
  TitleProperty.set(Localization::Get("Get_Stone_Ways"));
  // An empty corpsId means the player is in no corps, and only then is the corps way offered.
  if (CorpsManager::corpsId.empty()) {
    MaterialInfoList.add(std::make_shared<MaterialInfoData>(MaterialInfoData::Type_Stone, Localization::Get("quest502_name"),
                                                            MaterialInfoData::Stone_Type_Corps));
  }
  MaterialInfoList.add(std::make_shared<MaterialInfoData>(
      MaterialInfoData::Type_Stone, Localization::Get("avtivityMission_title_10601"), MaterialInfoData::Stone_Type_Slg));
}

void GetMaterialInfo_View::Awake() {
  model = std::make_shared<GetMaterialInfo_Model>();
  initContext(model);
}

void GetMaterialInfo_View::show(const Corvane::UI::UIArgs& args) {
  // Subscribed before filling, because a lone material way is entered within this call and its
  // broadcast has to find the listener.
  closeListener_ = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_CloseGetMaterialInfo, Listener<>(this, "Close", [this] { close(); })));
  switch (IntArgAt(args, 0).value_or(0)) {
    case 1: {
      const auto sid = IntArgAt(args, 1);
      if (!sid) {
        plat::log::warning("source guide of a material opened without its row id");
        return;
      }
      if (!model->FillMaterialWays(static_cast<std::int16_t>(*sid))) return;
      if (model->MaterialInfoList.size() == 1) model->MaterialInfoList.at(0)->Enter();
      // Also closes the guide when the single item was skipped and there was no entry to enter.
      DestoryClick();
      return;
    }
    case 2: model->FillExpWays(); return;
    case 3: model->FillFormationWay(); return;
    case 4: model->FillStoneWays(); return;
    default: return;
  }
}

void GetMaterialInfo_View::close() {
  // The listener captures this, so it is dropped before the object is destroyed.
  closeListener_.reset();
  plat::Destroy(gameObject());
}
