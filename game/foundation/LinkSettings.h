#pragma once
// LinkSettings: the addresses the game opens, read from the data asset "Settings/Links"
// (assets/Settings/Links.json): the store page (rating and sharing), the privacy policy, the
// maker's social-network page and video channel, and the contact address (a mailto: address).
//
//   { "storePage": "https://...", "privacyPolicy": "https://...", "social": "https://...",
//     "video": "https://...", "contact": "mailto:..." }
//
// Every entry is required and must be an address engine::Links opens (http, https or mailto).

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/JsonReader.h"

namespace game {

struct LinkSettings {
    static constexpr const char* PATH = "Settings/Links";

    std::string storePage;
    std::string privacyPolicy;
    std::string social;
    std::string video;
    std::string contact;

    /// The shipped settings; null (the error logged) when the asset is missing or malformed.
    static std::shared_ptr<const LinkSettings> Get();
    /// Opens one of the addresses by `type`: "store", "twitter" (social), "youtube" (video), "mail"
    /// (contact) or "pp" (privacy policy). Any other type opens nothing (logged). False when nothing
    /// was opened.
    static bool Open(std::string_view type);

    void Read(const engine::JsonReader& r);
};

}  // namespace game
