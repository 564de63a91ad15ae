#include "commerce/activity/TaskItem.h"

TaskItem::TaskItem() {
  registerProperty("ShowLeftCount", ShowLeftCountProperty);
  registerProperty("BtnColor", BtnColorProperty);
  registerProperty("Title", TitleProperty);
  registerProperty("LeftCount", LeftCountProperty);
  registerProperty("Des1", Des1Property);
  registerProperty("Des2", Des2Property);
  registerProperty("ButtonState", ButtonStateProperty);
  registerProperty("TypeIndex", TypeIndexProperty);
  registerProperty("CanReceive", CanReceiveProperty);
  registerCollection("AwardList", AwardList);
  registerCollection("ExchangeList", ExchangeList);
  // Dispatched at the press, so the cell kind's own action runs.
  registerCommand("Receive", [this] { Receive(); });
}
