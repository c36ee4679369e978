#pragma once
// ListDialog: a dialog owning a list of entries rebuilt from `itemTemplate` under `content`.
// Every UpdateList starts from nothing: the old entries go, and the derived list's SetItems creates
// them again from the current state of the store, so a list never shows stale marks. Entries appear
// in the order they are created.
//
// A derived list overrides SetItems to call GenerateItem for each entry it holds, and GenerateItem
// to create one entry (CreateItem does the instantiating) and fill it.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

namespace game {

class ListItem;

class ListDialog : public engine::Behaviour {
  public:
    /// The template of one entry (its root carries a ListItem, or a class derived from it).
    std::shared_ptr<const engine::Template> itemTemplate;
    /// The object the entries are created under (the content of a scroll list).
    engine::Ref<engine::Transform> content;

    /// Activates the dialog's object, then rebuilds the list.
    virtual void Open();
    /// Deactivates the dialog's object.
    virtual void Close();
    /// DeleteItems, then SetItems.
    virtual void UpdateList();
    /// Creates the entries. The base creates none.
    virtual void SetItems();
    /// Creates the entry for `id`. The base creates none.
    virtual void GenerateItem(int id);

    /// Removes every entry under `content`: hidden at once, destroyed at the end of the frame.
    void DeleteItems();
    /// The same for the children of any list container (dialogs that are not ListDialogs).
    static void ClearContent(engine::Transform& container);
    /// The dialog's object is active.
    bool isOpen() const;

  protected:
    /// Instantiates `itemTemplate` under `content` at the template's local layout and initialises
    /// its ListItem with `id`; returns that item. For GenerateItem overrides.
    ListItem& CreateItem(int id);

    void Awake() override;
};

}  // namespace game
