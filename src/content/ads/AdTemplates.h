// The advertisement panels' templates: the watch-an-ad confirmation and the failure notice.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// "100_Common_Prefab/AD_Watch_Panel" and "100_Common_Prefab/AD_FAIL_Panel".
void RegisterAdTemplates();

engine::GameObject* BuildAdWatchPanel(engine::Transform* parent);
engine::GameObject* BuildAdFailPanel(engine::Transform* parent);

}  // namespace content
