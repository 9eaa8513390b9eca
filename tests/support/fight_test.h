// A fixture with a world and one fight in it.
#pragma once

#include "support/fight.h"
#include "support/world_test.h"

namespace support {

class FightTest : public WorldTest {
 protected:
  Fight fight;
};

}  // namespace support
