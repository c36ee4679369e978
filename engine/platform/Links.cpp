/*
 * Checks an address against a short list of schemes before the platform backend gets it, and
 * records both open and share requests in the event log.
 */
#include "engine/platform/Links.h"

#include <algorithm>

#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

constexpr std::size_t kMaxLength = 2048;

// The prefix must be in lower case, as the text alone is folded. Folding covers A to Z and does
// not depend on the locale.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != prefix[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

Links& Links::Current() {
    return Runtime::Current().Get<Links>();
}

bool Links::IsAllowed(std::string_view url) {
    if (url.empty() || url.size() > kMaxLength) {
        return false;
    }
    // Refuses spaces, control characters, DEL and bytes from 0x80 up; where char is signed, those
    // bytes are negative and fail the first comparison.
    const bool printable = std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 0x7F; });
    if (!printable) {
        return false;
    }
    for (std::string_view scheme : {std::string_view("https://"), std::string_view("http://")}) {
        if (StartsWithNoCase(url, scheme)) {
            const std::string_view rest = url.substr(scheme.size());
            // The rest must begin with something other than a slash: "a/b" passes, an empty rest
            // or "/b" does not.
            return !rest.empty() && rest.front() != '/';
        }
    }
    if (StartsWithNoCase(url, "mailto:")) {
        // "mailto:" is 7 characters long, so url[7] is the first one after it; the size test has
        // to precede that index.
        return url.find('@') != std::string_view::npos && url.size() > 7 && url[7] != '@';
    }
    return false;
}

bool Links::OpenURL(std::string_view url) {
    const bool allowed = IsAllowed(url);
    // Emitted before the refusal below, so refused addresses are recorded too.
    EventLog::Emit("openUrl", {{"url", std::string(url)}, {"allowed", allowed}});
    if (!allowed) {
        Log::Warning("Links: refused to open '", url, "' (only http, https and mailto addresses open)");
        return false;
    }
    if (!backend_->Open(std::string(url))) {
        Log::Warning("Links: the platform could not open '", url, "'");
        return false;
    }
    return true;
}

bool Links::Share(std::string_view text, std::string_view link) {
    const std::string shared = std::string(text) + std::string(link);
    EventLog::Emit("share", {{"text", shared}});
    return backend_->SetClipboard(shared);
}

}  // namespace engine
