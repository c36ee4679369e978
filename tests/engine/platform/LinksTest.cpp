// Links: only http(s) and mailto addresses reach the platform; everything else is refused and logged.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/platform/Links.h"

namespace {

// Runs each address through both the check and the real open call, so the two cannot drift apart.
TEST(Links, OnlyWebAndMailAddressesOpen) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://brakvale.example.com/privacy", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/A?b=c&d=e", true},
        {"mailto:support@example.com", true},
        {"", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"mailto:", false},
        {"mailto:@example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--new-window", false},
        {"https://example.com/;rm -rf ~", false},
        {"-https://example.com", false},
        {"https://example.com/\xC3\xA9", false},
    };
    // Created before Links::Current() is asked for, and kept alive while the recorder is used.
    engine::Runtime runtime;
    auto* recorder = engine::Links::Current().recorder();
    ASSERT_NE(recorder, nullptr);
    for (const Case& c : cases) {
        // Names the address in each failure, since all cases share the same checks.
        SCOPED_TRACE(c.url);
        // Cleared per case, so the size below is 1 for an allowed address and 0 for a refused one.
        recorder->opened.clear();
        EXPECT_EQ(engine::Links::IsAllowed(c.url), c.allowed);
        EXPECT_EQ(engine::Links::Current().OpenURL(c.url), c.allowed);
        EXPECT_EQ(recorder->opened.size(), c.allowed ? 1u : 0u);
    }
    // Length alone can refuse an address: this one has 8 + 2100 = 2108 characters, each of them
    // ordinary.
    EXPECT_FALSE(engine::Links::IsAllowed("https://" + std::string(2100, 'a')));
}

// The text and the link are joined as they are, with no separator added: the line break comes from
// the text.
TEST(Links, SharingPutsTheTextAndTheLinkOnTheClipboard) {
    engine::Runtime runtime;
    EXPECT_TRUE(engine::Links::Current().Share("Brakvale\n", "[Android] https://example.com"));
    EXPECT_EQ(engine::Links::Current().recorder()->clipboard, "Brakvale\n[Android] https://example.com");
}

}  // namespace
