/*
 * Keeps the page number and the three button commands of the corps rules guide. Init builds a
 * model that refers back to the view; a paging command changes the model's page and then has the
 * view play its tween. In the other direction, setPage on the view copies the page into the model,
 * so the bound value follows.
 */
#include "guide/rules/CorpsGuide_View.h"

#include "platform/ui/template/TemplateRegistry.h"

CorpsGuide_Model::CorpsGuide_Model(plat::Ref<CorpsGuide_View> view) : m_view(std::move(view)) {
  registerProperty("Page", PageProperty);
  registerCommand("PreClick", [this] { PreClick(); });
  registerCommand("NextClick", [this] { NextClick(); });
  registerCommand("Close", [this] { Close(); });
}

void CorpsGuide_Model::PreClick() {
  const std::int32_t page = PageProperty.get() - 1;
  // From page 1 the result 0 is below the first page, so 3 is set; from 3 it is simply 2.
  PageProperty.set(page >= Page_Rule_1 ? page : Page_Rule_2);
  if (CorpsGuide_View* view = m_view.get()) view->PlayTween();
}

void CorpsGuide_Model::NextClick() {
  const std::int32_t page = PageProperty.get() + 1;
  // From page 3 the result 4 is past the last page, so 1 is set.
  PageProperty.set(page <= Page_Rule_2 ? page : Page_Rule_1);
  if (CorpsGuide_View* view = m_view.get()) view->PlayTween();
}

void CorpsGuide_Model::Close() {
  if (CorpsGuide_View* view = m_view.get()) view->hide();
}

void CorpsGuide_View::Register() {
  if (!plat::ui::TemplateRegistry::Has("CorpsGuide_View")) {
    plat::ui::TemplateRegistry::Register<CorpsGuide_View>("CorpsGuide_View");
  }
}

void CorpsGuide_View::Init() {
  Guide_View::Init();
  m_model = std::make_shared<CorpsGuide_Model>(plat::Ref<CorpsGuide_View>(this));
  initContext(m_model);
}

void CorpsGuide_View::setPage(std::int32_t page) {
  Guide_View::setPage(page);
  // The model exists only from Init on; a page set earlier reaches the base alone.
  if (m_model) m_model->PageProperty.set(page);
}
