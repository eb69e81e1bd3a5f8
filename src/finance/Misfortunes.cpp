#include "finance/Misfortunes.h"

// No misfortune strikes yet.
namespace finance {

void prazdnanadrz1Click(core::Game&) {}
void rozbitautomobil1Click(core::Game&) {}
void vodavtovrn1Click(core::Game&) {}

}  // namespace finance
