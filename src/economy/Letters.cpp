#include "economy/Letters.h"

// No store writes letters yet.
namespace economy {

void zpravydolytov1Click(core::Game&) {}

}  // namespace economy
