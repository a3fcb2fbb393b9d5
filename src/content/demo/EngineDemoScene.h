// "Engine_Demo": a small scene that exercises the engine modules headless and reports on them.
#pragma once

namespace content {

void RegisterEngineDemoScene();

}  // namespace content
