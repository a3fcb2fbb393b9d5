// The option panel against the real save service on the loopback, with a way to change phones:
// the game ends and starts again on an empty store of another device.
#pragma once

#include "OptionsFixture.h"

#include "common/CloudSaveClient.h"
// After the game's headers: the resolver header under httplib defines NO_DATA as a macro.
#include "common/CommonNames.h"
#include "server/LoopbackService.h"

#include <memory>
#include <string>

class ServiceFixture : public OptionsFixture {
protected:
    std::unique_ptr<servertest::LoopbackService> service;

    void SetUp() override {
        service = std::make_unique<servertest::LoopbackService>();
        device.SetUniqueId("a1b2c3d4e5f6a7b8");
        StartWithGiftServer(service->Url());
    }

    void TearDown() override {
        OptionsFixture::TearDown();
        service.reset();
    }

    // The same player picks up another phone: a first run on an empty store of that device.
    void Change_Phone(const std::string& uniqueId) {
        panel = nullptr;
        http.reset();
        driver.reset();
        testsupport::EndGame(context);
        store.DeleteAll();
        ASSERT_TRUE(store.Save());
        device.SetUniqueId(uniqueId);
        StartWithGiftServer(service->Url());
    }

    static bool Reconnect_Shown() { return engine::GameObject::Find("Networkerror_Popup_Panel") != nullptr; }

    // The panel's spinner goes at the first frame of a backup (its reaction to SAVE_START), so a
    // backup is over when one of its outcomes shows.
    void Back_Up() {
        driver->Tap("Backup_Button");
        driver->Tap("BUYN_Backup_Button");
        WaitReal(
            [&] {
                return driver->IsShown("Backup_Complete_Popup") || driver->IsShown("Backup_Stale_Popup") ||
                       Reconnect_Shown();
            },
            "the backup's outcome", 8);
    }

    // Waits, frames running, until the spinner of a restore or a transfer request is gone.
    void Wait_Spinner(const std::string& what, double seconds = 8) {
        WaitReal([] { return engine::GameObject::Find(CommonNames::Loading_Rotation_UI_Panel) == nullptr; },
                 what, seconds);
    }
};
