/*
 * Loads the game's link addresses from a data asset and opens one by a short type name. Read
 * checks each address as it is loaded, so Open only has to map the name to a field and pass it on.
 */
#include "game/foundation/LinkSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Links.h"

namespace game {

namespace {

void Address(const engine::JsonReader& r, const char* key, std::string& out) {
    r.Field(key, out);
    if (!engine::Links::IsAllowed(out)) {
        r.Fail(key, "must be an http, https or mailto address");
    }
}

}  // namespace

void LinkSettings::Read(const engine::JsonReader& r) {
    Address(r, "storePage", storePage);
    Address(r, "privacyPolicy", privacyPolicy);
    Address(r, "social", social);
    Address(r, "video", video);
    Address(r, "contact", contact);
}

std::shared_ptr<const LinkSettings> LinkSettings::Get() {
    auto settings = engine::Resources::Load<LinkSettings>(PATH);
    if (!settings) {
        engine::Log::Error("Links: cannot use ", PATH, " (", engine::Resources::LastError(), ")");
    }
    return settings;
}

bool LinkSettings::Open(std::string_view type) {
    const auto settings = Get();
    if (!settings) {
        return false;
    }
    // Points into the settings object, which the local shared pointer keeps alive until the
    // address has been opened. It stays null when no type matches, which is how an unknown name is
    // detected below.
    const std::string* url = nullptr;
    if (type == "store") {
        url = &settings->storePage;
    } else if (type == "twitter") {
        url = &settings->social;
    } else if (type == "youtube") {
        url = &settings->video;
    } else if (type == "mail") {
        url = &settings->contact;
    } else if (type == "pp") {
        url = &settings->privacyPolicy;
    }
    if (!url) {
        engine::Log::Warning("Links: no address for '", type, "'");
        return false;
    }
    return engine::Links::Current().OpenURL(*url);
}

}  // namespace game
