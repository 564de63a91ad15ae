#pragma once
// The friends screen's message view on its own (tests and benches): a 600 x 300
// vertical scroll view, its table at the region's top left and both bubble templates,
// each a 600-wide root (top left pivot) with its background, text (glyphs 10 wide,
// lines 20 high), time and separator. Main thread only.
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "social/friends/FriendMessageView.h"
#include "tests/support/Harness.h"

namespace testing_support {

inline plat::GameObject& friendBubbleTemplate(plat::Engine& engine, const char* name) {
  plat::GameObject& root = engine.CreateObject(name);
  auto& widget = root.AddComponent<plat::ui::Widget>();
  widget.pivot = plat::ui::Pivot::TopLeft;
  widget.width = 600;
  widget.height = 80;
  engine.CreateObject("BG", &root).AddComponent<plat::ui::Sprite>();
  auto& text = engine.CreateObject("ChatTxt", &root).AddComponent<plat::ui::Label>();
  text.pivot = plat::ui::Pivot::TopLeft;
  text.wrapAtWidth = true;
  text.fontSize = 20;  // glyphs 10 wide, lines 20 high
  engine.CreateObject("TimestampTxt", &root).AddComponent<plat::ui::Label>();
  engine.CreateObject("Line", &root).AddComponent<plat::ui::Sprite>();
  return root;
}

struct FriendMessageStage {
  FriendMessageStage() {
    plat::Engine& e = h.engine();
    plat::GameObject& viewObject = e.CreateObject("ScrollView");
    auto& panel = viewObject.AddComponent<plat::ui::Panel>();
    panel.clipping = plat::ui::Clipping::Clip;
    panel.baseClipRegion = {0, 0, 600, 300};
    scroll = &viewObject.AddComponent<plat::ui::ScrollView>();
    scroll->movement = plat::ui::Movement::Vertical;
    table = &e.CreateObject("Content", &viewObject);
    auto& tableWidget = table->AddComponent<plat::ui::Widget>();
    tableWidget.pivot = plat::ui::Pivot::TopLeft;
    tableWidget.width = 600;
    tableWidget.height = 300;
    table->transform().setLocalPosition({-300, 150, 0});
    view = std::make_unique<FriendMessageView>(plat::Ref<plat::GameObject>(friendBubbleTemplate(e, "FriendTemplate")),
                                               plat::Ref<plat::GameObject>(friendBubbleTemplate(e, "MyTemplate")),
                                               plat::Ref<plat::ui::ScrollView>(scroll), plat::Ref<plat::GameObject>(*table));
  }

  Harness h;
  plat::ui::ScrollView* scroll = nullptr;
  plat::GameObject* table = nullptr;
  std::unique_ptr<FriendMessageView> view;
};

}  // namespace testing_support
