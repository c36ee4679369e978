#pragma once
// The shop in the play scene: the shop dialog on its own canvas above the HUD, its offer templates
// "UI/BuyItem_Weapon" and "UI/BuyItem_Chara", and the two counter spots: an ActionObj_Buy on each
// layout spot of kind "GunShop" or "CharaShop" (the customer's place), tied to the clerk place of the
// same shop ("<shop>_Clerk_Place").
//
// Object names: "BuyCanvas" > "BuyDialog" with "BuyTitleTxt", "BuyMoneyTxt", "BuyCloseBtn",
// "BuyWeaponList", "BuyCharaList", "BuyConfirmPanel" with "BuyOKBtn" and "BuyCancelBtn"; offers
// "BuyItem_<id>".

#include "engine/core/Transform.h"

namespace game {

class AssetContainer;
class BuyDialog;
struct CityLayout;
struct PlayHud;

/// Registers the offer templates (once per program; RegisterContent calls it).
void RegisterShopTemplates();

/// Builds the shop dialog and the counter spots of `city` (their objects under `spots`) and hands
/// the dialog to the HUD's action button. Call after the clerk places and the weapon button exist.
BuyDialog& BuildShop(const CityLayout& city, engine::Transform& spots, AssetContainer& container,
                     const PlayHud& hud);

}  // namespace game
