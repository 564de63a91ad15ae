/*
 * Drags a card across a small board and checks which object owns it afterwards. The board is built
 * from templates: a hand with a grid that holds the card, and a slot whose container names an
 * inner object as the new parent. A drop on the slot moves the card there; a drop elsewhere, or a
 * card that may not be dragged, leaves it with the hand.
 */
#include "platform/ui/DragDropItem.h"

#include <gtest/gtest.h>

#include "platform/ui/Collider.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/UiDriver.h"

namespace {

using plat::GameObject;
using plat::ui::TemplateBuilder;

class DragDropItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    board = &ui.show(*TemplateBuilder("Board")
                          .component("DragDropRoot")
                          .child(TemplateBuilder("Hand")
                                     .position({-300, 0, 0})
                                     .component("Grid", {{"cellWidth", 120}})
                                     .child(TemplateBuilder("Card").component("Widget").component("Collider").component(
                                         "DragDropItem")))
                          .child(TemplateBuilder("Slot")
                                     .position({300, 0, 0})
                                     .component("Widget", {{"width", 200}, {"height", 200}})
                                     .component("Collider")
                                     .component("DragDropContainer", {{"reparentTarget", "Inside"}})
                                     .child(TemplateBuilder("Inside").component("Grid")))
                          .build());
  }
  // Must stay ahead of the driver, which is constructed from it; members are initialised in the
  // order of declaration.
  testing_support::Harness h;
  testing_support::UiDriver ui{h};
  GameObject* board = nullptr;
};

TEST_F(DragDropItemTest, DroppedOnAContainerItMovesThereElseItGoesBack) {
  GameObject* card = board->FindChild("Hand/Card");
  // The hand is at x -300 and the slot at 300, so a drag of 100 ends well short of the slot, while
  // the later one of 600 covers the whole distance.
  ASSERT_TRUE(ui.drag("UIRoot/Board/Hand/Card", {100, 0}));
  EXPECT_EQ(card->parent(), board->FindChild("Hand")) << "dropped on nothing: back in the hand";
  EXPECT_FLOAT_EQ(card->transform().localPosition().x, 0.0f) << "and laid out by the hand's grid";
  EXPECT_FALSE(plat::ui::IsUiDragging());

  // The old path still works because the first drop put the card back under the hand.
  ASSERT_TRUE(ui.drag("UIRoot/Board/Hand/Card", {600, 0}));
  // The new parent is the object named by reparentTarget, not the slot that was hit.
  EXPECT_EQ(card->parent(), board->FindChild("Slot/Inside"));
  EXPECT_TRUE(card->GetComponent<plat::ui::Collider>()->enabled());
}

TEST_F(DragDropItemTest, AnItemThatIsNotInteractableStaysPut) {
  GameObject* card = board->FindChild("Hand/Card");
  card->GetComponent<plat::ui::DragDropItem>()->interactable = false;
  // The drag itself is still expected to report success; the unchanged parent is what shows the
  // refusal.
  ASSERT_TRUE(ui.drag("UIRoot/Board/Hand/Card", {600, 0}));
  EXPECT_EQ(card->parent(), board->FindChild("Hand"));
}

}  // namespace
