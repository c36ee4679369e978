#pragma once
// NamedCtrl: makes a civilian one of the city's named figures, on the civilian template's root. It
// does nothing until NamedGenerator activates it with the figure's parameters: then the figure
// carries its name label and the talk volume is offered; the first talk says the line chosen at
// activation, every later talk the general line.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

struct NamedParam;
class UIinChara;

class NamedCtrl : public engine::Behaviour {
  public:
    /// The figure's parameters; null until activated.
    std::shared_ptr<const NamedParam> namedParam;
    /// The name and speech label (set by the template; hidden until activated).
    engine::Ref<UIinChara> charaUI;
    /// The object whose trigger volume offers the talk action (set by the template; hidden until
    /// activated).
    engine::Ref<engine::GameObject> talkCol;
    /// Index of the first-talk line chosen at activation.
    int serifNum = 0;
    /// Talks so far.
    int talkedCount = 0;

    /// True once activated.
    bool IsActive() const { return namedParam != nullptr; }
    /// Stores the parameters, shows the label with the name, chooses the first-talk line uniformly
    /// and shows the talk volume.
    void Activate(std::shared_ptr<const NamedParam> param);
    /// The talk action: the chosen first line on the first talk, the general line after; shown in
    /// the speech bubble. Nothing before activation.
    void DispSerif();

  protected:
    /// Checks the template's label and talk volume (required).
    void Awake() override;
};

}  // namespace game
