// The saved game and the high-score check.
#include "board/kwi1.h"

namespace kw {

// Exit in a running game from the second turn on: the game in progress goes to "lastgame.inf".
void kwi1::savegame() {}

// The end of a game enters its score here, once.
void kwi1::checkhighscore() {}

} // namespace kw
