#include "finance/Misfortunes.h"

// No misfortune strikes yet.
namespace finance {

void prazdnanadrz1Click(app::Game&) {}
void rozbitautomobil1Click(app::Game&) {}
void vodavtovrn1Click(app::Game&) {}

}  // namespace finance
