#pragma once
// The source guide (template "GetMaterialWays"), made anew by the overlay for
// each opening and shown with [kind, …]: 1 a material (its int16 row id), 2
// experience, 3 the formation upgrade, 4 stone. It lists the ways and closes
// on E_CloseGetMaterialInfo, which every way's Enter broadcasts. A material
// whose getWay holds exactly one item enters it at once. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "base/items/popups/MaterialInfoData.h"
#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class GetMaterialInfo_Model : public Corvane::UI::UIModel {
 public:
  GetMaterialInfo_Model();

  plat::bind::Property<std::string> TitleProperty;
  plat::bind::ObservableList<MaterialInfoData> MaterialInfoList;

  // The ways of the material's getWay, in text order; true when the text holds
  // exactly one item. An item that is no number, or a fight with no star, is
  // skipped with a log.
  bool FillMaterialWays(std::int16_t materialSid);
  void FillExpWays();
  void FillFormationWay();
  void FillStoneWays();
  // Broadcasts E_CloseGetMaterialInfo.
  static void DestoryClick();
};

class GetMaterialInfo_View : public Corvane::UI::UIInterface {
 public:
  static constexpr const char* kTemplate = "GetMaterialWays";

  GetMaterialInfo_View() = default;
  GetMaterialInfo_View(const GetMaterialInfo_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<GetMaterialInfo_Model> model;

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void back() override {}
  void Clear() override {}
  void DestoryClick() { GetMaterialInfo_Model::DestoryClick(); }

 private:
  void close();
  Messenger::Subscription closeListener_;
};
