#include <cstdio>

#include "platform/log/Log.h"

int main() {
  plat::log::setMainThread();
  plat::log::info("corvane client: boot");
  return 0;
}
