#pragma once
// The corps colony ship tab, in its least form: shown and hidden by the corps main
// screen, its values still to come.
#include "social/corps/CorpsTabPanel.h"

class CorpsShipPanel : public CorpsTabPanel {
 public:
  CorpsShipPanel() = default;
  CorpsShipPanel(const CorpsShipPanel& other) : CorpsTabPanel(other) {}
};
