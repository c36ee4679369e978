#pragma once
// ClerkPlace: a shop counter's clerk spot, on a trigger volume behind the counter. At set-up it
// creates the clerk (a civilian of type Clerk, standing Still). The clerk counts as present while
// its body is inside the volume; a clerk that fled walks back and, on entering the volume, is put
// exactly at its first pose.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace game {

class CivilCtrl;

class ClerkPlace : public engine::Behaviour {
  public:
    /// The clerk's template (a civilian; set by the scene).
    std::shared_ptr<const engine::Template> civilHolder;
    /// The created clerk and its controller.
    engine::Ref<engine::GameObject> clerk;
    engine::Ref<CivilCtrl> civilCtrl;
    /// The clerk stands in the volume (read by the shop action).
    bool isHere = false;

    /// The clerk's body entering while not present: present, Still, back at its first pose.
    void OnTriggerEnter(engine::Collider& other) override;
    /// The clerk's body leaving: not present.
    void OnTriggerExit(engine::Collider& other) override;

  protected:
    /// Creates the clerk at the place's pose under the place's parent.
    void Awake() override;

  private:
    bool IsClerkBody(const engine::Collider& other) const;
};

}  // namespace game
