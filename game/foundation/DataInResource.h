#pragma once
// DataInResource: development settings loaded from the data asset "DataInResource". Only read when
// the game runs inside development tools (engine::Device::isEditor()).

#include "engine/core/JsonReader.h"

namespace game {

struct DataInResource {
    /// Language index to use in development: 0 English, 1 Japanese, 2 Spanish.
    int langNumInEditor = 0;

    void Read(const engine::JsonReader& r);
};

}  // namespace game
