/*
 * Splits the guide into a model with the page and its commands, and a view that holds the model by
 * shared pointer while the model refers back through a Ref.
 */
#pragma once
// The corps rules guide (CorpsGuide, 50): pages 1 to 3, paged with wrap-round; closing
// destroys it. Main thread only.
#include <cstdint>
#include <memory>

#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/Guide_View.h"
#include "ui/shell/UIModel.h"

class CorpsGuide_View;

class CorpsGuide_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t Page_Rule_1 = 1;
  // The last page, not the second: paging wraps between Page_Rule_1 and this value, and page 2 has
  // no constant.
  static constexpr std::int32_t Page_Rule_2 = 3;

  explicit CorpsGuide_Model(plat::Ref<CorpsGuide_View> view);

  plat::Ref<CorpsGuide_View> m_view;
  plat::bind::Property<std::int32_t> PageProperty{Page_Rule_1};

  void PreClick();
  void NextClick();
  void Close();
};

class CorpsGuide_View : public Guide_View {
 public:
  CorpsGuide_View() = default;
  // Copies the base only: m_model stays null until Init gives the copy a model of its own.
  CorpsGuide_View(const CorpsGuide_View& other) : Guide_View(other) {}
  static void Register();

  std::shared_ptr<CorpsGuide_Model> m_model;

  void Init() override;
  void setPage(std::int32_t page) override;
};
