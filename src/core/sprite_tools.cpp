/*
 * Gives the rest of the game short calls for changing an object's sprite, label, collider or
 * scale, and for reading vectors and colours from configuration text. The setters look up the part
 * they need on the object and do nothing when it is absent, so callers need not check first.
 * Picture changes by list go through GetSpriteFromList, whose empty answer means "keep the present
 * picture". Tween helpers reach the engine through the object's scene and answer 0 when they start
 * nothing.
 */
#include "core/sprite_tools.h"

#include <charconv>
#include <cmath>

#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"

namespace wg::core {

namespace {
constexpr float kPulseSeconds = 0.15f;

// Only raising is capped; lowering passes through. An order already above the cap drops to it even
// when 0 is added.
int Capped(int order, int add) {
  return add < 0 ? order + add : std::min(order + add, kSortingOrderCap);
}

// Empty parts are kept, so positions hold: "1||3" gives "1", "" and "3", and an empty text gives
// one empty part.
std::vector<std::string> Parts(const std::string& text) {
  std::vector<std::string> parts;
  size_t begin = 0;
  while (true) {
    size_t end = text.find('|', begin);
    // At the last part `end` is npos and the count is far too large; substr cuts it to what is
    // left.
    parts.push_back(text.substr(begin, end - begin));
    if (end == std::string::npos) return parts;
    begin = end + 1;
  }
}

// Locale-free number reading; a malformed part is the configuration's fault and reads as 0.
template <class T>
T Number(const std::string& text) {
  T value{};
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin < end && *begin == ' ') ++begin;
  // from_chars accepts neither leading spaces nor a plus sign, so both are skipped by hand. It
  // stops at the first character that does not fit, so "12px" reads as 12 without a warning.
  if (begin < end && *begin == '+') ++begin;
  auto [ptr, error] = std::from_chars(begin, end, value);
  if (error != std::errc()) log::Warn("not a number: \"" + text + "\"");
  return value;
}

// Rounds to two decimals: 128 / 255 = 0.50196 becomes 0.5.
float Channel(int c) {
  return float(std::round(double(c) / 255.0 * 100.0) / 100.0);
}

std::string BaseName(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// An object outside a scene has no engine.
Engine* EngineOf(Object& object) {
  return object.GetScene() ? &object.GetScene()->GetEngine() : nullptr;
}
}  // namespace

void SetSpriteSortingOrder(Object& target, int wantOrderId) {
  if (Sprite* sprite = target.Get<Sprite>()) sprite->SetOrder(wantOrderId);
}
// An object without a sprite answers 0, the same as a sprite whose order is 0.
int GetSpriteSortingOrder(const Object& target) {
  const Sprite* sprite = target.Get<Sprite>();
  return sprite ? sprite->order : 0;
}
void AddSpriteSortingOrder(Object& target, int addOrderId) {
  if (Sprite* sprite = target.Get<Sprite>()) sprite->SetOrder(Capped(sprite->order, addOrderId));
}
void ChangeSpriteImageColor(Object& target, glm::vec4 color) {
  if (Sprite* sprite = target.Get<Sprite>()) sprite->SetColor(color);
}
// Channels run from 0 to 255. Alpha is set to 1, so an earlier fade is lost.
void ChangeSpriteImageColor(Object& target, int r, int g, int b) {
  ChangeSpriteImageColor(target, glm::vec4(Channel(r), Channel(g), Channel(b), 1));
}
void ResetSpriteImageColor(Object& target) {
  ChangeSpriteImageColor(target, glm::vec4(1));
}
void ChangeSpriteAlphaColor(Object& target, float value) {
  if (Sprite* sprite = target.Get<Sprite>()) {
    glm::vec4 color = sprite->color;
    color.a = value;
    sprite->SetColor(color);
  }
}
void ChangeSpriteAlphaColor255(Object& target, float value) {
  ChangeSpriteAlphaColor(target, value / 255.0f);
}

// An entry fits by its full path or by its last part, and the first one wins: with "Zoo/cat" and
// "Farm/cat" in the list, "cat" finds "Zoo/cat", and "Farm/cat" finds the second.
std::string GetSpriteFromList(const std::vector<std::string>& spriteGroup, const std::string& sprite_name) {
  for (const std::string& sprite : spriteGroup)
    if (sprite == sprite_name || BaseName(sprite) == sprite_name) return sprite;
  return "";
}
void ChangeSpriteImage(Object& target, const std::vector<std::string>& spriteGroup,
                       const std::string& sprite_name) {
  ChangeSpriteImage(target, GetSpriteFromList(spriteGroup, sprite_name));
}
void ChangeSpriteImage(Object& target, const std::string& sprite) {
  if (sprite.empty()) return;
  if (Sprite* renderer = target.Get<Sprite>()) renderer->SetPicture(sprite);
}
void ChangeSprite(Object& image_loder, const std::string& packageName, const std::string& fileName) {
  ChangeSpriteImage(image_loder, packageName.empty() ? fileName : packageName + "/" + fileName);
}

glm::vec2 GetSpriteSizeByImage(Engine& engine, const std::vector<std::string>& spriteGroup,
                               const std::string& sprite_name) {
  return GetSpriteSizeByImage(engine, GetSpriteFromList(spriteGroup, sprite_name));
}
// The size is in units: a picture designed 200 x 100 pixels at 100 pixels per unit gives (2, 1). A
// missing picture gives (0, 0), so callers that divide by the size must check it.
glm::vec2 GetSpriteSizeByImage(Engine& engine, const std::string& sprite) {
  if (sprite.empty() || !engine.Assets().Exists(sprite)) return {0, 0};
  Picture picture = engine.Assets().LoadPicture(sprite);
  if (!picture) return {0, 0};
  return glm::vec2(picture->designWidth, picture->designHeight) / engine.PixelsPerUnit(0);
}
// An empty folder means the folder of the present picture: "UI/old" on an object "title" with
// "-tc" becomes "UI/title-tc". The slash is added here, so `folder` comes without one at its end.
void SetLanguagePicture(Object& target, const std::string& folder, const std::string& suffix) {
  Sprite* sprite = target.Get<Sprite>();
  if (!sprite) return;
  std::string base = folder;
  if (base.empty()) {
    size_t slash = sprite->picture.rfind('/');
    base = slash == std::string::npos ? "" : sprite->picture.substr(0, slash);
  }
  sprite->SetPicture((base.empty() ? "" : base + "/") + target.Name() + suffix);
}

void ChangeText(Object& target, const std::string& text) {
  if (Label* label = target.Get<Label>()) label->SetText(text);
}
void ChangeText(Object& target, const std::string& text, const std::string& script) {
  if (Label* label = target.Get<Label>()) {
    // The script is set first so that SetText already works with it.
    label->script = script;
    label->SetText(text);
  }
}
void ChangeTextColor(Object& target, glm::vec4 color) {
  if (Label* label = target.Get<Label>()) label->SetColor(color);
}
// Scales the object itself, so its children scale too.
void ChangeTextScale(Object& target, glm::vec2 value) {
  if (target.Get<Label>()) target.SetLocalScale(value);
}
void SetTextSortingOrder(Object& target, int wantOrderId) {
  if (Label* label = target.Get<Label>()) {
    label->order = wantOrderId;
    target.SetLocalScale(target.LocalScale());  // the draw list changed
  }
}
void AddTextSortingOrder(Object& target, int addOrderId) {
  // Goes through SetTextSortingOrder so that the draw list learns of the change.
  if (Label* label = target.Get<Label>()) SetTextSortingOrder(target, Capped(label->order, addOrderId));
}

void SetBoxColliderEnable(Object& target) {
  if (Collider* collider = target.Get<Collider>()) collider->SetEnabled(true);
}
void SetBoxColliderDisable(Object& target) {
  if (Collider* collider = target.Get<Collider>()) collider->SetEnabled(false);
}

// With Yoyo each loop is one way: 1 stays at the target, 2 goes there and back, -1 never ends. A
// count of 0 is taken as 1.
TweenHandle TweenScale(Object& game_object, float toScale, float duration, int loopCount, float delay,
                       const std::string& tweenId) {
  Engine* engine = EngineOf(game_object);
  if (!engine) return 0;
  auto tween = engine->Tweening().Scale(game_object, toScale, duration);
  tween.Loops(loopCount == 0 ? 1 : loopCount, LoopType::Yoyo).Delay(delay);
  if (!tweenId.empty()) tween.Id(tweenId);
  return tween.Handle();
}

TweenHandle TweenFadeSprite(Object& game_object, float endValue, float duration, int loopCount, float delay,
                            const std::string& tweenId) {
  Engine* engine = EngineOf(game_object);
  // A fade needs a sprite on the object itself; a label alone starts nothing.
  if (!engine || !game_object.Get<Sprite>()) return 0;
  auto tween = engine->Tweening().Fade(game_object, endValue, duration);
  tween.Loops(loopCount == 0 ? 1 : loopCount, LoopType::Yoyo).Delay(delay);
  if (!tweenId.empty()) tween.Id(tweenId);
  return tween.Handle();
}

TweenHandle ButtonDoScale(Object& button, float value) {
  Engine* engine = EngineOf(button);
  if (!engine) return 0;
  // Two loops of 0.15 seconds: the button reaches `value` and is back at its starting scale after
  // 0.3 seconds.
  return engine->Tweening()
      .Scale(button, value, kPulseSeconds)
      .Loops(2, LoopType::Yoyo)
      .Ease(Ease::Linear)
      .Handle();
}

// Missing parts stay 0 and those after the third are ignored: "1|2" gives (1, 2, 0).
glm::vec3 StringArrayToVector3(const std::string& str) {
  if (str.empty()) return glm::vec3(0);
  std::vector<std::string> parts = Parts(str);
  glm::vec3 v(0);
  for (size_t i = 0; i < 3 && i < parts.size(); ++i) v[int(i)] = Number<float>(parts[i]);
  return v;
}

// "255|128|0" gives (1, 0.5, 0, 1). A fourth part is ignored, so alpha is 1 here; an empty text
// means white.
glm::vec4 StringArrayToColor(const std::string& str) {
  if (str.empty()) return glm::vec4(1);
  std::vector<std::string> parts = Parts(str);
  glm::vec4 color(0, 0, 0, 1);
  for (size_t i = 0; i < 3 && i < parts.size(); ++i) color[int(i)] = Channel(Number<int>(parts[i]));
  return color;
}

// Takes "#RRGGBB" or "#RRGGBBAA"; anything else gives white. Channels are not rounded here:
// "#FF8000" gives (1, 0.502, 0, 1), where StringArrayToColor would make the middle one 0.5.
glm::vec4 ConvertHex16_ToColor(const std::string& str_color) {
  if (str_color.size() != 7 && str_color.size() != 9) return glm::vec4(1);
  if (str_color[0] != '#') return glm::vec4(1);
  glm::vec4 color(0, 0, 0, 1);
  // Seven characters give i = 0 to 2 and leave alpha at 1; nine also fill i = 3, the alpha.
  for (size_t i = 0; i * 2 + 1 < str_color.size(); ++i) {
    unsigned value = 0;
    const char* begin = str_color.data() + 1 + i * 2;
    auto [ptr, error] = std::from_chars(begin, begin + 2, value, 16);
    // The check on `ptr` catches pairs such as "1G", where one digit parses without an error.
    if (error != std::errc() || ptr != begin + 2) return glm::vec4(1);
    color[int(i)] = float(value) / 255.0f;
  }
  return color;
}

void PlayButtonSound(Engine& engine, const std::string& soundName) {
  PlayButtonSound_PathVolume(engine, "EffectSounds/" + soundName, 1);
}

void PlayButtonSound_PathVolume(Engine& engine, const std::string& soundPath, float volume) {
  engine.Sound().Play(engine.Assets().LoadClip(soundPath), {.bus = audio::Bus::Effect, .volume = volume});
}

void PlayButtonSound_Path(Engine& engine, const std::string& soundPath) {
  PlayButtonSound_PathVolume(engine, soundPath, 1);
}

// The two layers may be seen through different views, so the point goes by way of the screen,
// which both share. ConvertToWorldPosition is the same path backwards.
glm::vec2 ConvertToUIPosition(Engine& engine, glm::vec2 world, int worldLayer, int uiLayer) {
  return engine.ViewFor(uiLayer).ToWorld(engine.ViewFor(worldLayer).ToScreen(world));
}

glm::vec2 ConvertToWorldPosition(Engine& engine, glm::vec2 ui, int uiLayer, int worldLayer) {
  return engine.ViewFor(worldLayer).ToWorld(engine.ViewFor(uiLayer).ToScreen(ui));
}

// Null is allowed, so callers can pass a reference that may be unset. The slash is kept with the
// folder: "UI/old" and "icon6-tc" give "UI/icon6-tc", and a picture without a folder becomes the
// bare name.
void SetPictureBeside(Object* object, const std::string& name) {
  if (!object) return;
  Sprite* sprite = object->Get<Sprite>();
  if (!sprite) return;
  size_t slash = sprite->picture.rfind('/');
  sprite->SetPicture(slash == std::string::npos ? name : sprite->picture.substr(0, slash + 1) + name);
}

}  // namespace wg::core
