#pragma once
// Named layers 0..31 and layer masks. The engine names the built-in layers; the game names its own
// once at start-up (Layers::Define(9, "Ragdoll")). Names are program-wide.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct Layers {
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kUI = 5;
    static constexpr std::uint32_t kAllMask = 0xFFFFFFFFu;

    /// Names layer `index` (0..31). Redefining a name moves it.
    static void Define(int index, std::string name);
    /// The layer of that name, or -1.
    static int NameToLayer(std::string_view name);
    /// The name of a layer, empty when it has none.
    static std::string LayerToName(int index);
    /// Mask with the bits of the named layers; unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
