/*
 * Decides once whether the civilian gets an item, then passes the new holder to the inherited
 * carrying code.
 */
#include "game/npc/NPCItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/world/ItemHolder.h"

namespace game {

void NPCItem::Start() {
    // Range leaves out its upper bound, so the draw is 0 or 1.
    if (engine::Random::Range(0, 2) != 0 || !itemHolderTemplate) {
        return;
    }
    engine::GameObject& made =
        engine::Instantiate(*itemHolderTemplate, transform().position(), engine::Quaternion::identity);
    auto* holder = made.GetComponent<ItemHolder>();
    if (!holder) {
        return;
    }
    holder->owned = true;
    SetItem(holder);
    holder->Held(gameObject());
}

}  // namespace game
