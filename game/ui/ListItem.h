#pragma once
// ListItem: one entry of a ListDialog, created from the dialog's item template and told its id.
// At set-up it wires the Button on its own object, when there is one, to OnClick, so a derived
// item only overrides OnClick.

#include "engine/core/Behaviour.h"

namespace game {

class ListItem : public engine::Behaviour {
  public:
    /// What this entry stands for (a mission id, a weapon id, ...), set by Initialize.
    int id = 0;

    /// Fills the entry for `id`. The base stores the id; overrides call it first.
    virtual void Initialize(int newId);
    /// The entry was clicked. The base does nothing.
    virtual void OnClick();

    void Inspect(engine::Inspector& out) const override;

  protected:
    void Awake() override;
};

}  // namespace game
