// The dialog and list bases: showing and hiding, a list rebuilt from nothing on every opening, its
// entries in creation order with their ids, and a click on an entry reaching the entry.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/DialogCommon.h"
#include "game/ui/ListDialog.h"
#include "game/ui/ListItem.h"

using engine::GameObject;

namespace {

// A clicked entry appends its own id to a vector it does not own. The pointer starts null and
// OnClick uses it unchecked, so it has to be set before the first click; the template's builder
// does that.
struct ClickedItem : game::ListItem {
    std::vector<int>* clicks = nullptr;
    void OnClick() override { clicks->push_back(id); }
};

// A list of the ids in `ids`, as a derived dialog would hold them.
struct NumberList : game::ListDialog {
    std::vector<int> ids;
    // The order of `ids` becomes the order of creation, and so the order of the children under the
    // content. An empty vector creates nothing.
    void SetItems() override {
        for (int id : ids) {
            GenerateItem(id);
        }
    }
    void GenerateItem(int id) override { CreateItem(id); }
};

class ListDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The builder captures the fixture so that every entry it makes records into the same
        // `clicks`. The template must therefore not be used after the fixture is gone.
        itemTemplate = std::make_shared<engine::Template>("Test/Item", [this]() -> GameObject& {
            auto& go = GameObject::Create("Item");
            go.AddComponent<engine::RectTransform>();
            go.AddComponent<engine::Button>();
            go.AddComponent<ClickedItem>().clicks = &clicks;
            return go;
        });
        runtime.BeginBuild();
        auto& root = GameObject::Create("ListDlg");
        auto& content = GameObject::Create("Content", &root.transform());
        list = &root.AddComponent<NumberList>();
        list->itemTemplate = itemTemplate;
        list->content = content.transform();
        runtime.EndBuild();
        // The dialog starts hidden, so the first Open has to show the object as well as fill it.
        root.SetActive(false);
    }

    /// The ids of the entries shown under the content, in order.
    std::vector<int> ShownIds() const {
        // Hidden children are skipped because replaced entries can remain under the content until
        // the next step. Counting them would report both the old and the new set.
        std::vector<int> ids;
        for (engine::Transform* child : list->content->children()) {
            if (child->gameObject().activeSelf()) {
                ids.push_back(child->gameObject().GetComponent<ClickedItem>()->id);
            }
        }
        return ids;
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    engine::Runtime runtime;
    std::shared_ptr<engine::Template> itemTemplate;
    NumberList* list = nullptr;
    std::vector<int> clicks;
};

TEST_F(ListDialogTest, OpeningBuildsTheEntriesInOrderAndOpeningAgainLeavesOneSet) {
    list->ids = {3, 1, 2};
    list->Open();
    EXPECT_TRUE(list->isOpen());
    EXPECT_EQ(ShownIds(), (std::vector<int>{3, 1, 2}));

    list->Open();  // same frame: the old entries are hidden at once
    EXPECT_EQ(ShownIds(), (std::vector<int>{3, 1, 2}));
    // childCount includes hidden children, so the count of 3 is checked only after a step has
    // removed the replaced entries.
    runtime.Step();
    EXPECT_EQ(list->content->childCount(), 3);

    list->ids = {7};
    list->Close();
    EXPECT_FALSE(list->isOpen());
    list->Open();
    runtime.Step();
    EXPECT_EQ(ShownIds(), std::vector<int>{7});
    EXPECT_EQ(list->content->childCount(), 1);
}

TEST_F(ListDialogTest, AListThatAddsNothingShowsAnEmptyContent) {
    list->ids = {4, 5};
    list->Open();
    // Emptying the vector does not touch the entries already built. UpdateList has to rebuild
    // while the dialog stays open, taking the content from two entries to none.
    list->ids.clear();
    list->UpdateList();
    runtime.Step();
    EXPECT_EQ(list->content->childCount(), 0);
}

TEST_F(ListDialogTest, ClickingAnEntryReachesThatEntry) {
    list->ids = {10, 20};
    list->Open();
    // The second entry is clicked first, so the expected record is 20, 10. A click that reached
    // the wrong entry, or entries reported in creation order, would give a different sequence.
    list->content->GetChild(1)->gameObject().GetComponent<engine::Button>()->Click();
    list->content->GetChild(0)->gameObject().GetComponent<engine::Button>()->Click();
    EXPECT_EQ(clicks, (std::vector<int>{20, 10}));
}

TEST(DialogCommonTest, OpenShowsAndCloseHidesTheDialogsObject) {
    engine::Runtime runtime;
    auto& go = GameObject::Create("Dlg");
    auto& dialog = go.AddComponent<game::DialogCommon>();
    // The object is created active, so Close comes first; opening it straight away would prove
    // nothing.
    dialog.Close();
    EXPECT_FALSE(go.activeSelf());
    EXPECT_FALSE(dialog.isOpen());
    dialog.Open();
    EXPECT_TRUE(go.activeSelf());
    EXPECT_TRUE(dialog.isOpen());
}

}  // namespace
