/*
 * Holds one table of 32 layer names, where the slot number is the layer number. Define writes a
 * slot, and the lookups scan or index the same table. GetMask builds on NameToLayer, so names must
 * be defined before a mask is made from them.
 */
#include "engine/core/Layers.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = {"Default", "TransparentFX", "Ignore Raycast",
                                                "",        "Water",         "UI"};
    return names;
}
}  // namespace

void Layers::Define(int index, std::string name) {
    if (index < 0 || index > 31) {
        Log::Error("layer index ", index, " is outside 0..31");
        return;
    }
    // Clearing the old holder keeps a name on one layer: defining "Water" as 9 empties slot 4
    // first.
    for (auto& existing : Names()) {
        if (existing == name) {
            existing.clear();
        }
    }
    Names()[static_cast<size_t>(index)] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) {
    for (size_t i = 0; i < Names().size(); ++i) {
        // Unnamed slots hold empty strings, so an empty query must not match one.
        if (!name.empty() && Names()[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string Layers::LayerToName(int index) {
    return index >= 0 && index < 32 ? Names()[static_cast<size_t>(index)] : std::string();
}

std::uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (auto name : names) {
        const int layer = NameToLayer(name);
        if (layer >= 0) {
            mask |= 1u << layer;
        }
    }
    return mask;
}

}  // namespace engine
