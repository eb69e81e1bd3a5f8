#pragma once

namespace core {
class Game;
}

namespace economy {

// Every third month change: the power of one ore mine rises or falls by 20 or 40 points, with
// a notice in the message log while extraction reports are wanted.
void kvartalniudalost1Click(core::Game& game);

}  // namespace economy
