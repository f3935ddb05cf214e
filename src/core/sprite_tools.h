#pragma once
// Small changes to the sprite, text and collider of one object, the parsers of the configurations' vector and
// colour texts, and the common scale and fade tweens. Each acts on one component of the object and does
// nothing when the object has none. Sprite lists are picture paths, matched by path or by their last part.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

#include "engine/time/tween.h"

namespace wg {
class Engine;
class Object;
}  // namespace wg

namespace wg::core {

constexpr int kSortingOrderCap = 10000;

// Sprites
void SetSpriteSortingOrder(Object& target, int wantOrderId);
int GetSpriteSortingOrder(const Object& target);             // 0 without a sprite
void AddSpriteSortingOrder(Object& target, int addOrderId);  // capped at kSortingOrderCap
void ChangeSpriteImageColor(Object& target, glm::vec4 color);
void ChangeSpriteImageColor(Object& target, int r, int g, int b);  // 0..255, as the colour texts
inline void changeSpriteImageColor(Object& targetObj, glm::vec4 color) {
  ChangeSpriteImageColor(targetObj, color);
}
void ResetSpriteImageColor(Object& target);
void ChangeSpriteAlphaColor(Object& target, float value);     // 0..1
void ChangeSpriteAlphaColor255(Object& target, float value);  // 0..255
void ChangeSpriteImage(Object& target, const std::vector<std::string>& spriteGroup,
                       const std::string& sprite_name);
void ChangeSpriteImage(Object& target, const std::string& sprite);  // nothing for an empty name
// The picture `name` in the folder of the object's present picture.
void SetPictureBeside(Object* object, const std::string& name);
// The first picture of the list with that name, or empty.
std::string GetSpriteFromList(const std::vector<std::string>& spriteGroup, const std::string& sprite_name);
// World size of a picture; (0, 0) when it is not found.
glm::vec2 GetSpriteSizeByImage(Engine& engine, const std::vector<std::string>& spriteGroup,
                               const std::string& sprite_name);
glm::vec2 GetSpriteSizeByImage(Engine& engine, const std::string& sprite);
// The picture `fileName` of the picture folder `packageName`.
void ChangeSprite(Object& image_loder, const std::string& packageName, const std::string& fileName);
// The picture named after the object with the script suffix, from folder ("" for the object's own folder).
void SetLanguagePicture(Object& target, const std::string& folder, const std::string& suffix);

// Texts
void ChangeText(Object& target, const std::string& text);
void ChangeText(Object& target, const std::string& text, const std::string& script);
void ChangeTextColor(Object& target, glm::vec4 color);
void ChangeTextScale(Object& target, glm::vec2 value);
void SetTextSortingOrder(Object& target, int wantOrderId);
void AddTextSortingOrder(Object& target, int addOrderId);

// Colliders: whether touches hit the object.
void SetBoxColliderEnable(Object& target);
void SetBoxColliderDisable(Object& target);

// Tweens; loops go back and forth, -1 until killed.
TweenHandle TweenScale(Object& game_object, float toScale, float duration, int loopCount, float delay,
                       const std::string& tweenId = "");
TweenHandle TweenFadeSprite(Object& game_object, float endValue, float duration, int loopCount, float delay,
                            const std::string& tweenId = "");
// A button's pulse: there and back in 0.15 s each way.
TweenHandle ButtonDoScale(Object& button, float value);

// Vectors
inline glm::vec3 VT_AddX(glm::vec3 vt, float x) {
  return vt + glm::vec3(x, 0, 0);
}
inline glm::vec3 VT_AddY(glm::vec3 vt, float y) {
  return vt + glm::vec3(0, y, 0);
}
inline glm::vec3 VT_AddZ(glm::vec3 vt, float z) {
  return vt + glm::vec3(0, 0, z);
}
inline glm::vec3 VT_AddXY(glm::vec3 vt, float x, float y) {
  return vt + glm::vec3(x, y, 0);
}
inline glm::vec3 VT_AddXY(glm::vec3 vt, float x, float y, float z) {
  return vt + glm::vec3(x, y, z);
}
inline glm::vec3 Offset_iPhoneX(glm::vec3 vt, float) {
  return vt;
}

// "x|y|z" with a decimal point in every locale; missing parts are 0, an empty text the zero vector.
glm::vec3 StringArrayToVector3(const std::string& str);
// "r|g|b" on 0..255, each channel c / 255 rounded to two decimals; an empty text is opaque white.
glm::vec4 StringArrayToColor(const std::string& str);
// "#rrggbb" or "#rrggbbaa"; opaque white when it cannot be read.
glm::vec4 ConvertHex16_ToColor(const std::string& str_color);

// Button sounds: "EffectSounds/" + name, or a resource path.
void PlayButtonSound(Engine& engine, const std::string& soundName);
void PlayButtonSound_PathVolume(Engine& engine, const std::string& soundPath, float volume);
void PlayButtonSound_Path(Engine& engine, const std::string& soundPath);

// Between a point of a world layer and the design pixels of a UI layer, through the window.
glm::vec2 ConvertToUIPosition(Engine& engine, glm::vec2 world, int worldLayer, int uiLayer);
glm::vec2 ConvertToWorldPosition(Engine& engine, glm::vec2 ui, int uiLayer, int worldLayer);
inline glm::vec2 ConvertToCenterPoint(glm::vec2 pos, float width, float height) {
  return pos + glm::vec2(width, height) / 2.0f;
}

}  // namespace wg::core
