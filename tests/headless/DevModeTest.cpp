// --dev, as both executables pass it to the shared start-up: the runtime runs as the editor, so the
// development language override applies; without it the device language decides.

#include <gtest/gtest.h>

#include "app/common/AppSetup.h"
#include "engine/core/Resources.h"
#include "engine/platform/Device.h"
#include "game/foundation/DataInResource.h"
#include "game/foundation/LangNum.h"
#include "tests/common/TempDir.h"

namespace {

TEST(DevMode, DevIsTheEditorWithItsLanguageOverride) {
    struct Case {
        bool dev;
        bool editor;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.dev);
        engine::Device::ResetForTests();
        testing_support::TempDir folder{"brakvale-dev"};
        auto runtime = app::MakeRuntime({folder.path(), std::string("ja"), 1, c.dev});
        EXPECT_EQ(engine::Device::isEditor(), c.editor);
        auto settings = engine::Resources::Load<game::DataInResource>("DataInResource");
        ASSERT_TRUE(settings);
        ASSERT_NE(settings->langNumInEditor, game::LangNum::Japanese)
            << "the override must differ to be seen";
        EXPECT_EQ(game::LangNum::Get(), c.dev ? settings->langNumInEditor : game::LangNum::Japanese);
    }
    engine::Device::ResetForTests();
}

}  // namespace
