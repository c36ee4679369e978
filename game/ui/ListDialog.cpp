/*
 * Keeps a list current by rebuilding it whole: Open activates the object and runs UpdateList,
 * which clears the content and calls the virtual SetItems to create the entries anew.
 */
#include "game/ui/ListDialog.h"

#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Runtime.h"
#include "game/ui/ListItem.h"

namespace game {

void ListDialog::Awake() {
    engine::CheckRequired(*this, content, "a content object");
}

void ListDialog::Open() {
    gameObject().SetActive(true);
    UpdateList();
}

void ListDialog::Close() {
    gameObject().SetActive(false);
}

bool ListDialog::isOpen() const {
    return gameObject().activeSelf();
}

void ListDialog::UpdateList() {
    DeleteItems();
    SetItems();
}

void ListDialog::SetItems() {}

void ListDialog::GenerateItem(int /*id*/) {}

void ListDialog::DeleteItems() {
    ClearContent(*content);
}

void ListDialog::ClearContent(engine::Transform& container) {
    // Copied first: destroying does not detach at once, but the loop must not depend on that.
    std::vector<engine::Transform*> children = container.children();
    for (engine::Transform* child : children) {
        engine::GameObject& item = child->gameObject();
        // Destruction comes later, so without this the old entries would still show beside the new
        // ones.
        item.SetActive(false);
        engine::Destroy(item);
    }
}

ListItem& ListDialog::CreateItem(int id) {
    ENGINE_ASSERT(itemTemplate, "ListDialog needs an item template");
    engine::GameObject& made = engine::Instantiate(*itemTemplate, content.get());
    auto* item = made.GetComponent<ListItem>();
    ENGINE_ASSERT(item, "the item template's root has no ListItem");
    // Runs before the caller receives the item, so an Initialize override cannot rely on fields
    // that GenerateItem fills afterwards.
    item->Initialize(id);
    return *item;
}

}  // namespace game
