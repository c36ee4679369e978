/*
 * Registers builders under template paths and assembles crates, barrels, items and drops from
 * plain boxes when a template is built. Sizes, lives and colours come from two data records that
 * the builders fetch at that moment, so registration itself touches no assets. Builders refer to
 * other templates by path, as a crate spot does to the crate holder and the holder to its notes,
 * so paths must be registered before the outer template is built, but not in any order among
 * themselves. BuildStageThings instantiates from those paths and therefore needs
 * RegisterWorldTemplates to have run. BuildWorldManagers stands apart and fills the container's
 * manager references.
 */
#include "game/content/WorldTemplates.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/Explosion.h"
#include "game/combat/ObjCtrl.h"
#include "game/content/EffectTemplates.h"
#include "game/content/SoundTemplates.h"
#include "game/foundation/AssetContainer.h"
#include "game/player/ActionObj_Item.h"
#include "game/sound/GeneralSE.h"
#include "game/ui/WorldSpaceCanvas.h"
#include "game/wanted/StarManager.h"
#include "game/world/Crate.h"
#include "game/world/CrateHolder.h"
#include "game/world/CratePos.h"
#include "game/world/DropHolder.h"
#include "game/world/ItemGenerator.h"
#include "game/world/ItemHolder.h"
#include "game/world/ItemParam.h"
#include "game/world/Physic.h"
#include "game/world/StageManager.h"
#include "game/world/ThingStatus.h"

namespace game {

using engine::GameObject;
using engine::Resources;
using engine::Template;
using engine::Transform;
using engine::Vector3;

namespace {

// [SECTION] data

/// A thing placed around the player's start: a template path and where it stands in the start's own
/// axes (metres to the right of and ahead of the start, and up).
struct StartThing {
    std::string path;
    float right = 0.0f;
    float forward = 0.0f;
    float up = 0.0f;

    void Read(const engine::JsonReader& r) {
        r.Field("path", path);
        r.Field("right", right);
        r.Field("forward", forward);
        // The height is the one value an entry may leave out; without it the thing stands level
        // with the start.
        r.Optional("up", up);
    }
};

/// Values of the things, crates and drops ("Tunables/Things"): lives, sizes (metres), colours, and
/// the things placed around the player's start.
struct ThingTunables {
    float crateLife = 30.0f;
    Vector3 crateSize{0.8f, 0.8f, 0.8f};
    engine::Color crateColor{0.62f, 0.44f, 0.24f, 1.0f};
    Vector3 crateHolderTrigger{1.2f, 1.2f, 1.2f};
    float labelHeight = 1.3f;
    float barrelLife = 40.0f;
    float barrelMass = 20.0f;
    Vector3 barrelSize{0.6f, 0.9f, 0.6f};
    engine::Color barrelColor{0.2f, 0.35f, 0.6f, 1.0f};
    float explosiveBarrelLife = 25.0f;
    engine::Color explosiveBarrelColor{0.8f, 0.15f, 0.1f, 1.0f};
    float blastRange = 6.0f;
    float blastDamage = 90.0f;
    float blastFxSize = 2.0f;
    engine::Color noteColor{0.35f, 0.7f, 0.35f, 1.0f};
    Vector3 dropTrigger{1.0f, 1.0f, 1.0f};
    engine::Color dropMoneyColor{1.0f, 0.85f, 0.2f, 1.0f};
    engine::Color ammoColor{0.45f, 0.4f, 0.2f, 1.0f};
    engine::Color healthColor{0.95f, 0.95f, 0.95f, 1.0f};
    std::vector<StartThing> startThings;

    void Read(const engine::JsonReader& r) {
        r.Field("crateLife", crateLife);
        r.Field("crateSize", crateSize);
        r.Field("crateColor", crateColor);
        r.Field("crateHolderTrigger", crateHolderTrigger);
        r.Field("labelHeight", labelHeight);
        r.Field("barrelLife", barrelLife);
        r.Field("barrelMass", barrelMass);
        r.Field("barrelSize", barrelSize);
        r.Field("barrelColor", barrelColor);
        r.Field("explosiveBarrelLife", explosiveBarrelLife);
        r.Field("explosiveBarrelColor", explosiveBarrelColor);
        r.Field("blastRange", blastRange);
        r.Field("blastDamage", blastDamage);
        r.Field("blastFxSize", blastFxSize);
        r.Field("noteColor", noteColor);
        r.Field("dropTrigger", dropTrigger);
        r.Field("dropMoneyColor", dropMoneyColor);
        r.Field("ammoColor", ammoColor);
        r.Field("healthColor", healthColor);
        r.Field("startThings", startThings);
        // Written as !(v > 0) so that a NaN is rejected along with zero and negative values. A
        // zero barrelMass, for example, fails the record even when the other values are fine.
        for (float v : {crateLife, barrelLife, explosiveBarrelLife, barrelMass, blastRange}) {
            if (!(v > 0.0f)) {
                r.Fail("crateLife", "lives, the barrel's mass and the blast range must be > 0");
            }
        }
    }
};

/// One item model ("ItemData/Items" items[]).
struct ItemRecord {
    std::string name;
    ItemParam::Type type = ItemParam::Type::Food;
    int nutrition = 0;
    float damage = 0.0f;
    Vector3 size{0.1f, 0.1f, 0.1f};
    engine::Color color = engine::Color::white;

    void Read(const engine::JsonReader& r) {
        r.Field("name", name);
        std::string typeName;
        r.Field("type", typeName);
        if (typeName != "Food" && typeName != "Drink") {
            r.Fail("type", "expected \"Food\" or \"Drink\"");
        }
        // Anything other than "Food" becomes Drink here, which is why the spelling is checked
        // first.
        type = typeName == "Food" ? ItemParam::Type::Food : ItemParam::Type::Drink;
        r.Field("nutrition", nutrition);
        r.Field("damage", damage);
        if (damage < 0.0f) {
            r.Fail("damage", "must not be negative");
        }
        r.Field("size", size);
        r.Field("color", color);
    }
};

/// The item catalogue and the holder's values ("ItemData/Items").
struct ItemCatalog {
    float holderMass = 1.0f;
    Vector3 holderSize{0.25f, 0.25f, 0.25f};
    float pickColRadius = 0.6f;
    Vector3 heldPos;
    Vector3 heldRot;
    std::string hitSE;
    std::vector<ItemRecord> items;

    void Read(const engine::JsonReader& r) {
        r.Field("holderMass", holderMass);
        r.Field("holderSize", holderSize);
        r.Field("pickColRadius", pickColRadius);
        r.Field("heldPos", heldPos);
        r.Field("heldRot", heldRot);
        r.Field("hitSE", hitSE);
        r.Field("items", items);
        // Each generator name from index 1 on must have a record, because RegisterWorldTemplates
        // registers a template for exactly those names. Index 0 is skipped in both loops, so keep
        // them in step. Extra records in the data are accepted and simply get no template.
        for (std::size_t i = 1; i < ItemGenerator::ITEM_NAMES.size(); ++i) {
            bool found = false;
            for (const ItemRecord& item : items) {
                found = found || item.name == ItemGenerator::ITEM_NAMES[i];
            }
            if (!found) {
                r.Fail("items", "misses the item " + std::string(ItemGenerator::ITEM_NAMES[i]));
            }
        }
    }
};

/// The record at `path`; the built-in values (logged) when it is missing or malformed.
template <class T>
const T& LoadOrDefault(const char* path) {
    // One fallback per record type, made from the member initialisers and kept for the whole
    // program, so the returned reference stays valid. For ItemCatalog that means an empty item
    // list, and for ThingTunables no start things at all.
    static const T fallback{};
    if (auto loaded = Resources::Load<T>(path)) {
        // The reference is used after `loaded` has gone out of scope, so it relies on Resources
        // keeping the record cached.
        return *loaded;
    }
    engine::Log::Error("World templates: cannot use ", path, " (", Resources::LastError(),
                       "); built-in values");
    return fallback;
}

// Looks the record up again on each call instead of storing it, so a failed load is logged each
// time a builder asks.
const ThingTunables& Things() {
    return LoadOrDefault<ThingTunables>("Tunables/Things");
}
const ItemCatalog& Catalog() {
    return LoadOrDefault<ItemCatalog>("ItemData/Items");
}

// [SECTION] pieces

std::shared_ptr<const engine::Material> Paint(const engine::Color& color) {
    // Makes a new material on each call; boxes of the same colour do not share one.
    return std::make_shared<const engine::Material>(color);
}

// Draws a box whose base, not its centre, rests on the returned object's origin: a 0.9 m high
// barrel has its shape at y = 0.45 and spans 0 to 0.9. The scale sits on the "Model" child alone,
// so colliders and labels added to the returned object keep working in plain metres. A null
// `parent` makes it a scene root.
GameObject& BoxModel(const std::string& name, Transform* parent, const Vector3& size,
                     const engine::Color& color) {
    GameObject& go = GameObject::Create(name, parent);
    GameObject& shape = GameObject::Create("Model", &go.transform());
    shape.transform().SetLocalPosition({0.0f, size.y * 0.5f, 0.0f});
    shape.transform().SetLocalScale(size);
    shape.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, Paint(color));
    return go;
}

/// A world-space label `height` above `parent`, turned to the camera; hidden when `shown` is false.
engine::Text& WorldLabel(Transform& parent, float height, bool shown) {
    GameObject& canvasObject = GameObject::Create("Canvas", &parent);
    canvasObject.transform().SetLocalPosition({0.0f, height, 0.0f});
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::Canvas::RenderMode::WorldSpace;
    // The camera is looked up once, while the label is built. With no object tagged "MainCamera"
    // at that time, worldCamera is left unset here.
    const auto cameras = GameObject::FindGameObjectsWithTag("MainCamera");
    if (!cameras.empty()) {
        canvas.worldCamera = cameras.front()->transform();
    }
    canvasObject.AddComponent<engine::RectTransform>().sizeDelta = {160.0f, 50.0f};
    canvasObject.AddComponent<WorldSpaceCanvas>();
    GameObject& textObject = GameObject::Create("Text", &canvasObject.transform());
    textObject.AddComponent<engine::RectTransform>().sizeDelta = {160.0f, 50.0f};
    auto& text = textObject.AddComponent<engine::Text>();
    text.fontSize = 40.0f;
    // The canvas object is switched, not the text, so showing a hidden label later means
    // activating the text's parent.
    canvasObject.SetActive(shown);
    return text;
}

// [SECTION] crates and barrels

GameObject& BuildCrateHolder(const ThingTunables& t) {
    GameObject& holder = GameObject::Create("CrateHolder");
    // The box is raised by half its height so that it starts at ground level. With the built-in
    // sizes the 1.2 m trigger reaches 0.2 m past the 0.8 m crate on each side.
    auto& trigger = holder.AddComponent<engine::BoxCollider>(
        Vector3{0.0f, t.crateHolderTrigger.y * 0.5f, 0.0f}, t.crateHolderTrigger);
    trigger.SetIsTrigger(true);
    trigger.SetEnabled(false);
    auto& crateHolder = holder.AddComponent<CrateHolder>();
    // Resolved by path while the holder is built, so "Things/MoneyPaper" may be registered after
    // this template but must exist by now.
    crateHolder.moneyPaper = Resources::Load<Template>("Things/MoneyPaper");
    engine::Text& label = WorldLabel(holder.transform(), t.labelHeight, false);
    crateHolder.itemName = label;
    // WorldLabel returns the text, whose parent is the canvas object it left inactive; CrateHolder
    // gets that object so the label can be turned on.
    crateHolder.canvas = label.transform().parent()->gameObject();

    // The crate is a child with its own collider and life, separate from the trigger and label on
    // the holder, so the two can be switched or removed independently.
    GameObject& crate = BoxModel("Crate", &holder.transform(), t.crateSize, t.crateColor);
    crate.SetTag("Thing");
    // Same size and half-height centre as the drawn box, so what is hit matches what is seen.
    crate.AddComponent<engine::BoxCollider>(Vector3{0.0f, t.crateSize.y * 0.5f, 0.0f}, t.crateSize);
    auto& status = crate.AddComponent<Crate>();
    status.life = t.crateLife;
    // The back reference ties the part that takes damage to the parent that owns the trigger,
    // label and notes.
    status.crateHolder = crateHolder;
    crate.AddComponent<ObjCtrl>();
    return holder;
}

// Builds both barrels from one recipe. `explosive` picks the name, colour, life and dead type and
// adds the Explosion; size, mass, body and collider are shared, so changing those changes both.
GameObject& BuildBarrel(const ThingTunables& t, bool explosive) {
    const engine::Color& color = explosive ? t.explosiveBarrelColor : t.barrelColor;
    GameObject& barrel = BoxModel(explosive ? "ExplosiveBarrel" : "Barrel", nullptr, t.barrelSize, color);
    barrel.SetTag("Thing");
    auto& body = barrel.AddComponent<engine::Rigidbody>();
    body.SetMass(t.barrelMass);
    // A kinematic body ignores gravity and pushes, so the barrel stays where it was placed. The
    // mass set above only matters once the body is switched to normal simulation.
    body.SetIsKinematic(true);
    barrel.AddComponent<engine::BoxCollider>(Vector3{0.0f, t.barrelSize.y * 0.5f, 0.0f}, t.barrelSize);
    barrel.AddComponent<Physic>().damageToPhysics = true;
    auto& status = barrel.AddComponent<ThingStatus>();
    // With the built-in values the explosive barrel has 25 life against 40 for the plain one.
    status.life = explosive ? t.explosiveBarrelLife : t.barrelLife;
    status.deadType = explosive ? ThingStatus::DeadType::Explosion : ThingStatus::DeadType::EnablePhysicsBody;
    // Only this variant carries an Explosion, so this test and the dead type above must keep
    // following the same flag.
    if (explosive) {
        auto& blast = barrel.AddComponent<Explosion>();
        blast.range = t.blastRange;
        blast.baseDamage = t.blastDamage;
        blast.fxSize = t.blastFxSize;
        blast.fxTemplate = Resources::Load<Template>(EffectPaths::Blast);
        blast.seTemplate = Resources::Load<Template>(EffectPaths::BlastSE_Grenade);
    }
    barrel.AddComponent<ObjCtrl>();
    return barrel;
}

// [SECTION] items

GameObject& BuildItemModel(const ItemCatalog& c, const std::string& name) {
    // Starts from a default record carrying the requested name. If the catalogue lacks the item,
    // as the built-in one does, the result is still a usable model: a white 0.1 m cube, Food, with
    // no nutrition or damage.
    ItemRecord item;
    item.name = name;
    // The search does not stop at the first match, so if a name occurs twice the later record
    // wins.
    for (const ItemRecord& candidate : c.items) {
        if (candidate.name == name) {
            item = candidate;
        }
    }
    GameObject& model = GameObject::Create(item.name);
    // Unlike BoxModel, the scale is on the model itself and the box is centred on its origin.
    // Anything parented to the model would inherit that scale.
    model.transform().SetLocalScale(item.size);
    model.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, Paint(item.color));
    auto& param = model.AddComponent<ItemParam>();
    param.type = item.type;
    param.nutrition = item.nutrition;
    param.damage = item.damage;
    return model;
}

// Builds the carrier without any item in it: a solid body, a pick-up trigger and a mount point,
// each on its own object so ItemHolder can refer to them separately.
GameObject& BuildItemHolder(const ItemCatalog& c) {
    GameObject& holder = GameObject::Create("ItemHolder");
    auto& body = holder.AddComponent<engine::Rigidbody>();
    body.SetMass(c.holderMass);
    // Centred on the origin, not raised by half its height as the crates and barrels are.
    holder.AddComponent<engine::BoxCollider>(Vector3::zero, c.holderSize);
    GameObject& pick = GameObject::Create("PickCol", &holder.transform());
    // The trigger must reach beyond the solid box to be entered without touching it: the built-in
    // radius is 0.6 m, while the box extends only 0.125 m from its centre along each axis.
    pick.AddComponent<engine::SphereCollider>(Vector3::zero, c.pickColRadius).SetIsTrigger(true);
    pick.AddComponent<ActionObj_Item>();
    GameObject& held = GameObject::Create("HeldPos", &holder.transform());
    held.transform().SetLocalPosition(c.heldPos);
    held.transform().SetLocalRotation(engine::Quaternion::Euler(c.heldRot));
    auto& itemHolder = holder.AddComponent<ItemHolder>();
    itemHolder.pickCol = pick;
    itemHolder.heldPos = held.transform();
    itemHolder.hitSE = Resources::Load<engine::AudioClip>(c.hitSE);
    holder.AddComponent<ItemGenerator>();
    return holder;
}

// [SECTION] drops

GameObject& BuildDropHolder(const ThingTunables& t) {
    GameObject& drop = GameObject::Create("DropHolder");
    // This trigger is left enabled from the start, unlike the crate holder's.
    drop.AddComponent<engine::BoxCollider>(Vector3{0.0f, t.dropTrigger.y * 0.5f, 0.0f}, t.dropTrigger)
        .SetIsTrigger(true);
    auto& holder = drop.AddComponent<DropHolder>();
    holder.moneyPaper = Resources::Load<Template>("Drops/MoneyPaper");
    holder.ammoBox = Resources::Load<Template>("Drops/AmmoBox");
    holder.healthKit = Resources::Load<Template>("Drops/HealthKit");
    holder.moneyTxtColor = t.dropMoneyColor;
    // Two separate canvases stacked so the lines do not overlap: with the built-in height the
    // amount sits at 1.3 m and the name at 1.6 m. Both are visible at once.
    holder.amountTxt = WorldLabel(drop.transform(), t.labelHeight, true);
    holder.nameTxt = WorldLabel(drop.transform(), t.labelHeight + 0.3f, true);
    return drop;
}

// Registers a plain box. The colour is passed as a pointer to a ThingTunables member, not as a
// value, so that the record is read only when the box is built.
void RegisterBox(const std::string& path, const Vector3& size, engine::Color ThingTunables::*color) {
    // Takes what follows the first slash, so "Drops/AmmoBox" gives "AmmoBox". A path without a
    // slash is used whole, because npos + 1 wraps to 0.
    const std::string name = path.substr(path.find('/') + 1);
    // Captures by value because the builder runs long after the arguments of this call are gone.
    Template::Register(path, [=]() -> GameObject& { return BoxModel(name, nullptr, size, Things().*color); });
}

}  // namespace

void RegisterWorldTemplates() {
    static bool registered = false;
    // A repeated call leaves before the first Register, so no path is registered twice.
    if (registered) {
        return;
    }
    registered = true;
    // The values are read when a template is built (assets need a runtime; Resources caches them).
    Template::Register("Things/CrateHolder", []() -> GameObject& { return BuildCrateHolder(Things()); });
    Template::Register("Things/CratePos", []() -> GameObject& {
        GameObject& spot = GameObject::Create("CratePos");
        // The spot keeps the template, not an instance; building a spot creates no crate by
        // itself.
        spot.AddComponent<CratePos>().crateHolder = Resources::Load<Template>("Things/CrateHolder");
        return spot;
    });
    Template::Register("Things/Barrel", []() -> GameObject& { return BuildBarrel(Things(), false); });
    Template::Register("Things/ExplosiveBarrel", []() -> GameObject& { return BuildBarrel(Things(), true); });
    RegisterBox("Things/MoneyPaper", {0.3f, 0.05f, 0.15f}, &ThingTunables::noteColor);
    // Same size and colour as the crate's notes but a separate path, so a change to one box's size
    // has to be made in both lines.
    RegisterBox("Drops/MoneyPaper", {0.3f, 0.05f, 0.15f}, &ThingTunables::noteColor);
    RegisterBox("Drops/AmmoBox", {0.35f, 0.25f, 0.25f}, &ThingTunables::ammoColor);
    RegisterBox("Drops/HealthKit", {0.35f, 0.25f, 0.25f}, &ThingTunables::healthColor);
    Template::Register("Drops/DropHolder", []() -> GameObject& { return BuildDropHolder(Things()); });

    for (std::size_t i = 1; i < ItemGenerator::ITEM_NAMES.size(); ++i) {
        // An owned copy made per pass, which the builder below captures; each template thus keeps
        // its own item name.
        const std::string name(ItemGenerator::ITEM_NAMES[i]);
        Template::Register("Items/" + name,
                           [name]() -> GameObject& { return BuildItemModel(Catalog(), name); });
    }
    Template::Register("Items/ItemHolder", []() -> GameObject& { return BuildItemHolder(Catalog()); });
}

// Puts the managers on one object and hands them to the container. The sound catalogue comes first
// because the stage manager takes a reference to it as well.
void BuildWorldManagers(AssetContainer& container) {
    GameObject& managers = GameObject::Create("WorldManagers");
    auto& se = BuildGeneralSE(managers);
    container.generalSE = se;
    container.starManager = managers.AddComponent<StarManager>();
    auto& stage = managers.AddComponent<StageManager>();
    stage.generalSE = se;
    container.stageManager = stage;
}

void BuildStageThings(const Vector3& start, float yaw) {
    const engine::Quaternion facing = engine::Quaternion::Euler(0.0f, yaw, 0.0f);
    for (const StartThing& thing : Things().startThings) {
        auto t = Resources::Load<Template>(thing.path);
        // An unknown path costs only that entry: it is logged and the remaining things are still
        // placed.
        if (!t) {
            engine::Log::Error("Tunables/Things: startThings names no template '", thing.path, "'");
            continue;
        }
        // The yaw turns the offset about the vertical axis, so `up` passes through unchanged. With
        // yaw 90, an entry 3 m forward lands at +3 on world x, and one 1 m right at -1 on world z.
        // Heights are relative to the start; nothing here drops a thing onto the ground.
        const Vector3 offset = facing * Vector3(thing.right, thing.up, thing.forward);
        // Each thing also takes the start's facing, so the layout turns as a whole.
        engine::Instantiate(*t, start + offset, facing);
    }
}

}  // namespace game
