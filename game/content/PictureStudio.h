#pragma once
// The picture studio: small scenes that show one model against a plain backdrop for the desktop
// front end's screenshot, so the UI's pictures are rendered from the game's own models.
// tools/render_pictures.sh runs each scene and writes the PNG the sprite name asks for:
//
//   "Studio/Weapon/<id>"  the weapon's model (bare hands: a character's upper body) → the weapon
//                         record's sprite, e.g. assets/Icons/Weapon_Pistol.png
//   "Studio/Chara/<i>"    playable character i, full figure → assets/Img_Chara/<i>.png

namespace game {

/// Registers the studio scenes (RegisterContent calls it).
void RegisterPictureStudio();

}  // namespace game
