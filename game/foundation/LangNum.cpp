/*
 * Turns a language setting into the index 0, 1 or 2. Development tools take it from a data asset
 * and fall back to the system language, which is the only source elsewhere.
 */
#include "game/foundation/LangNum.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Device.h"
#include "game/foundation/DataInResource.h"

namespace game {

int LangNum::Get() {
    if (!engine::Device::isEditor()) {
        return FromSystemLanguage();
    }
    if (auto settings = engine::Resources::Load<DataInResource>("DataInResource")) {
        return settings->langNumInEditor;
    }
    engine::Log::Warning("LangNum: no usable DataInResource asset; using the system language");
    return FromSystemLanguage();
}

int LangNum::FromSystemLanguage() {
    switch (engine::Device::systemLanguage()) {
        case engine::Device::Language::Japanese:
            return Japanese;
        case engine::Device::Language::Spanish:
            return Spanish;
        // Languages without texts of their own get English, so the result is a valid index for
        // every device.
        default:
            return English;
    }
}

}  // namespace game
