/*
 * Registers one small scene per weapon id and per playable character, each showing a single model
 * against the same backdrop and light. A scene's builder places the model first and calls Studio
 * last, as the camera for a weapon is set from the size of the model already made. A weapon with
 * no record or no template path is shown as a character's upper body instead.
 */
#include "game/content/PictureStudio.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/character/CharaAppear.h"
#include "game/character/CharaSetter.h"
#include "game/combat/WeaponData.h"
#include "game/combat/WeaponId.h"
#include "game/content/BodyTemplates.h"
#include "game/foundation/BuyItemData.h"
#include "game/foundation/TransMethod.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

/// A plain, softly graded backdrop and even light, the same for every picture.
void Studio(const Vector3& target, const Vector3& eye, float fieldOfView) {
    auto sky = std::make_shared<engine::Material>();
    sky->skyTop = Color(0.20f, 0.22f, 0.27f, 1.0f);
    sky->skyHorizon = Color(0.30f, 0.32f, 0.38f, 1.0f);
    sky->skyBottom = Color(0.16f, 0.17f, 0.20f, 1.0f);
    engine::RenderSettings::skybox = sky;
    engine::RenderSettings::fog = false;
    engine::RenderSettings::ambientLight = Color(0.75f, 0.75f, 0.8f, 1.0f);
    engine::RenderSettings::ambientIntensity = 1.0f;
    GameObject& sun = GameObject::Create("StudioLight");
    sun.transform().SetRotation(Quaternion::Euler(35.0f, -40.0f, 0.0f));
    auto& light = sun.AddComponent<engine::Light>(engine::Light::Type::Directional);
    light.intensity = 1.1f;
    engine::RenderSettings::sun = light;
    GameObject& cam = GameObject::Create("StudioCamera");
    cam.SetTag("MainCamera");
    // LookAt turns the camera from where it stands, so the position has to be set before it.
    cam.transform().SetPosition(eye);
    cam.transform().LookAt(target);
    cam.AddComponent<engine::Camera>().fieldOfView = fieldOfView;
}

/// Character `index` (its figure and first material) standing at the origin facing the camera.
void Figure(int index) {
    RegisterBodyTemplates();
    auto body = engine::Resources::Load<engine::Template>(CharaSetter::CHARA_BODY_CITY);
    if (!body) {
        engine::Log::Error("Studio: no body template");
        return;
    }
    GameObject& made = engine::Instantiate(*body, Vector3::zero, Quaternion::identity);
    if (auto* appear = made.GetComponent<CharaAppear>()) {
        appear->HideAllFigures();
        appear->ShowFigure(index, 0);
    }
}

/// The box around every drawn part of `root` (each part a unit primitive scaled by its transform).
engine::Bounds DrawnBounds(const GameObject& root) {
    bool any = false;
    engine::Bounds box;
    for (const engine::MeshRenderer* r : root.GetComponentsInChildren<engine::MeshRenderer>()) {
        const engine::Transform& t = r->transform();
        // Half the scale is how far a unit primitive reaches from its centre along each axis.
        const engine::Bounds part(t.position(), t.lossyScale() * 0.5f);
        // The first part replaces the default box; growing that one instead could draw in a place
        // where nothing is drawn.
        if (!any) {
            box = part;
            any = true;
        } else {
            box.Encapsulate(part);
        }
    }
    // With nothing drawn, a small box keeps the reach in BuildWeapon above zero, so the camera
    // doesn't land on its target.
    return any ? box : engine::Bounds(Vector3::zero, Vector3(0.2f, 0.2f, 0.2f));
}

void BuildWeapon(int id) {
    auto data = TransMethod::GetWeaponData(id);
    // The order matters: data is tested for null before its template path is read.
    if (id == WeaponId::BareHands || !data || data->template_.empty()) {
        Figure(0);
        Studio({0.0f, 1.45f, 0.0f}, {0.0f, 1.5f, 1.3f}, 40.0f);
        return;
    }
    auto model = engine::Resources::Load<engine::Template>(data->template_);
    if (!model) {
        engine::Log::Error("Studio: no model template '", data->template_, "'");
        return;
    }
    GameObject& made = engine::Instantiate(*model, Vector3::zero, Quaternion::identity);
    // Framed on the drawn parts, seen from the right side and a little above.
    const engine::Bounds box = DrawnBounds(made);
    constexpr float kFov = 30.0f;
    // For a model 0.8 long in z and 0.3 high, this takes the larger of 0.8 and 0.54 and halves it
    // to 0.4. The distance is then 1.25 * 0.4 / tan(15 degrees) = 1.87, where 1.25 leaves a margin
    // around the model.
    const float reach = engine::Mathf::Max(box.size().z, box.size().y * 1.8f) * 0.5f;
    const float distance = 1.25f * reach / std::tan(kFov * 0.5f * engine::Mathf::Deg2Rad);
    Studio(box.center, box.center + Vector3(distance, distance * 0.35f, -distance * 0.45f), kFov);
}

void BuildChara(int index) {
    Figure(index);
    Studio({0.0f, 0.9f, 0.0f}, {0.0f, 1.1f, 3.4f}, 35.0f);
}

}  // namespace

void RegisterPictureStudio() {
    // The id is captured by value, as the builder may run after the loop variable is gone. Ids
    // without a record get a scene too, which BuildWeapon fills with the figure.
    for (int id = 0; id < WeaponId::Count; ++id) {
        engine::SceneManager::Register("Studio/Weapon/" + std::to_string(id), [id] { BuildWeapon(id); });
    }
    // The length of the price list sets the number of characters, so a new entry there adds a
    // scene.
    for (int i = 0; i < static_cast<int>(BuyItemData::price_chara.size()); ++i) {
        engine::SceneManager::Register("Studio/Chara/" + std::to_string(i), [i] { BuildChara(i); });
    }
}

}  // namespace game
