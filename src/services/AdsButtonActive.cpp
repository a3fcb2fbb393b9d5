// Shows its object exactly while a rewarded advertisement is ready.
#include "services/AdsButtonActive.h"

#include "services/AD_Script.h"

void AdsButtonActive::Update() {
    if (engine::GameObject* target = _obj.Get()) {
        target->SetActive(AD_Script::i().Reward_Request_IsLoad());
    }
}
