// Everything an editor would hold: the scenes and templates of the game, registered by name.
#include "content/ContentRegistry.h"

#include "content/demo/EngineDemoScene.h"

namespace content {

void RegisterAll() { RegisterEngineDemoScene(); }

}  // namespace content
