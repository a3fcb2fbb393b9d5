// Makes sure the game manager exists when the first scene starts.
#include "services/InitAds.h"

#include "common/Link_Script.h"

void InitAds::Start() {
    Link_Script::i();
}
