#pragma once
// The home and character edit scenes.
//
// Home: the saved character aiming a random gun in a small lit room, and the menu: "StartBtn" (into
// the city), "CharaBtn" (the edit scene), "SettingsBtn", and the maker's links "SocialBtn",
// "VideoBtn", "MailBtn", "PrivacyBtn".
// Edit: the category buttons "CateCharaBtn" and "CateColorBtn", the list of owned characters
// ("CharaBtn_<index>"), the colour chooser ("ColorLBtn", "ColorRBtn", "ColorIndexTxt") with the figure
// on show, and "BackBtn" to the home screen.

namespace game {

/// Registers the edit list's item template; once per program.
void RegisterHomeEditTemplates();
void BuildHome();
void BuildEdit();

}  // namespace game
