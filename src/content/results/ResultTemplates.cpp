// Registers the game-over and result panels by their resource paths.
#include "content/results/ResultContent.h"
#include "engine/core/Resources.h"

#include <string>

namespace content {

void RegisterResultTemplates() {
    engine::Resources::RegisterTemplate(std::string(kGameOverPanelTemplate), BuildGameOverPanel);
    engine::Resources::RegisterTemplate(std::string(kResultPanelTemplate), BuildResultPanel);
}

}  // namespace content
