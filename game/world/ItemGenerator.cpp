/*
 * Picks an item model at start, loads its template by name and places a copy under this object,
 * handing it to the ItemHolder here if there is one. A missing template logs a warning and leaves
 * the holder's content as it was.
 */
#include "game/world/ItemGenerator.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "game/world/ItemHolder.h"

namespace game {

std::string ItemGenerator::TemplatePath(Item item) {
    return "Items/" + std::string(ITEM_NAMES[static_cast<std::size_t>(item)]);
}

void ItemGenerator::GenerateItem() {
    if (item == Item::Random) {
        // The upper bound is exclusive, so this draws 1 to 15 and cannot yield Random, which is 0.
        item = static_cast<Item>(engine::Random::Range(1, ITEM_COUNT + 1));
    }
    auto model = engine::Resources::Load<engine::Template>(TemplatePath(item));
    if (!model) {
        engine::Log::Warning("ItemGenerator: no item model '", TemplatePath(item), "'");
        return;
    }
    engine::GameObject& content = engine::Instantiate(*model, &transform());
    if (auto* holder = GetComponent<ItemHolder>()) {
        holder->content = content;
    }
}

}  // namespace game
