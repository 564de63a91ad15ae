#pragma once
// The corps stock tab, in its least form: shown and hidden by the corps main
// screen, its values still to come.
#include "social/corps/CorpsTabPanel.h"

class CorpsStockPanel : public CorpsTabPanel {
 public:
  CorpsStockPanel() = default;
  CorpsStockPanel(const CorpsStockPanel& other) : CorpsTabPanel(other) {}
};
