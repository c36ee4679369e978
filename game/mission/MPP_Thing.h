#pragma once
// MPP_Thing: a placed mission thing (a crate, a barrel, a car, the flying burger): the template to
// create, by its asset path.
//
//   {"template": "Things/Barrel", "pos": [2, 0, 10]}

#include <memory>
#include <string>

#include "engine/core/Template.h"
#include "game/mission/MPP.h"

namespace game {

struct MPP_Thing : MPP {
    /// Asset path of the template, as written in the record.
    std::string templatePath;
    /// The template found under templatePath when the record was read (never null in a read record).
    std::shared_ptr<const engine::Template> template_;

    /// Reads the placement and "template"; a path with no registered template is refused.
    void Read(const engine::JsonReader& r);
};

}  // namespace game
