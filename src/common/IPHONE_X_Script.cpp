// The notch fix of a panel: checked when the panel is made and again by the panel loader.
#include "common/IPHONE_X_Script.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Screen.h"

void IPHONE_X_Script::Awake() {
    IPhoneX_Screen_Check();
}

void IPHONE_X_Script::IPhoneX_Screen_Check() {
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    if (width == Notch_Screen_Width && height == Notch_Screen_Height &&
        static_cast<float>(height) / static_cast<float>(width) < 0.5f) {
        transform().SetLocalScale({Notch_Scale, Notch_Scale, Notch_Scale});
    }
}
