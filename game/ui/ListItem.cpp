/*
 * Stores an entry's id and turns its button's click into the virtual OnClick; an override of Awake
 * must call this one to keep that wiring.
 */
#include "game/ui/ListItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/ui/Button.h"

namespace game {

void ListItem::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick.push_back([this] { OnClick(); });
    }
}

void ListItem::Initialize(int newId) {
    id = newId;
}

void ListItem::OnClick() {}

void ListItem::Inspect(engine::Inspector& out) const {
    out.Field("id", id);
}

}  // namespace game
