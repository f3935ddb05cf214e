#pragma once
// Drag and snap: the one touch cycle of every piece a child drags onto its place. Press raises the piece,
// speaks and clicks; the piece follows the finger; release tests what lies under the piece's own centre and
// either glides it onto its target or home again. Each game's piece is a thin class over DragAndSnap that
// sets its numbers and overrides only the hooks that differ. The piece's object carries a Collider and a
// TouchItem (the drag item); the mechanism listens to that item itself, so scenes bind nothing.
//
// The five points of variation, and what each game's piece needs of them:
//
// clang-format off
//   piece                            begin    moved        target look-up         accept test       landing
//   -------------------------------  -------  -----------  ---------------------  ----------------  -----------------
//   DragObjectBase (counting drags)  1.5 s    imageObject  given by InitData      name==matchName   sounds, burst
//   letter-group lesson letter       1.5 s    self         by name at set-up,     name==typeName    order 14 / -100,
//                                                          then the hit                             join the slot
//   car wheel                        0.5 s    self         given by controller    name, and letter  join the car,
//                                                                                 == answer letter  swap wheels
//   match card                       1.5 s    self         by name at begin,      name              collider off
//                                                          then the hit
//   store letter                     1.5 s    self         by name at each press  name              order 14 / -100
//   cart fruit                       1.5 s    self         given                  name              hide itself
//   spaceship letter, gem, mini gem  1.5 s,   self         by name at begin or    name              order -100
//                                    none                  at each press
//   zoo animal, zoo part             1.5 s    self         by name at set-up      name==typeName    burst, target
//                                                                                                   order -300
//   zoo food                         at once  self         by name at set-up      name              scale to zero
//   maths tap/drag level pieces      1.5 s    self         given                  name              the level's own
//   engine part (plain, V1, V2)      0.5 s    imageObject  by name (part key)     name==part key    restore target
//                                                                                                   colours, animate
//   single draggable object          none     self         given in the scene     name              order -100,
//                                                                                                   scale to one
// clang-format on
#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/time/tween.h"

namespace wg::core {

class DragAndSnap : public Component {
 public:
  // Step of the drawing order while a piece is held.
  static constexpr int kHeldOrderStep = 100;

  // How the target is found.
  enum class TargetLookup {
    Given,          // targetObject as set by the game
    ByNameAtStart,  // the active object named matchName, when the piece is set up
    ByNameAtBegin,  // the same, when the begin event is raised
    ByNameAtPress,  // the same, at every press
  };

  float beginDelay = 1.5f;          // seconds from SetUp to OnBegin; below 0: no begin event
  float delayMoveTime = 0.01f;      // before the glide onto the target
  float delayHomeTime = 0.1f;       // before the glide home
  float moveTime = 0.3f;            // both glides, and the scale back home
  Ease glideEase = Ease::Linear;    // of both glides
  bool followFinger = true;         // the moved object follows the finger while held
  bool snapOntoHit = false;         // the object that was hit becomes the target
  bool homeWhenTargetGone = false;  // a target gone at the snap sends the piece home, touchable again
  TargetLookup lookup = TargetLookup::Given;
  std::string matchName;  // name an object under the piece must carry to count as the target
  std::string touchSound, targetInSound, effectSound, speakSound;  // clip paths; empty plays nothing
  std::vector<std::string> particlePrefabs;                        // not empty: a star burst on arrival
  Ref<Object> imageObject;  // the moved object; empty: the piece's own object
  Ref<Object> targetObject;

  bool inTargetPoint = false;
  glm::vec2 originalPos{0, 0};    // home, world
  glm::vec2 originalScale{1, 1};  // home scale, local
  audio::Voice acSpeak;           // the spoken word last started, so that it never overlaps itself

  // Each raised with the piece's own object.
  Event<Object&> OnBegin, OnDown, OnEnd, OnRelease_Wrong, OnMoveInitPos;

  // Records home and schedules the begin event.
  void SetUp();
  void SetBegin();
  void onDown();
  void onRelease();
  bool CheckCollider();
  void SetCanTouchMove(bool flagMove);
  void MoveToTargetPosition();
  void MoveInitPosition();
  Object& Moved() const;
  // Named after the piece's state, for tests and the player.
  bool Held() const { return held_; }
  bool Arrived() const { return arrived_; }

  void Start() override;
  void OnDestroy() override;

  template <class T>
  static void DescribeDrag(Schema<T>& s);

 protected:
  // Hooks; the defaults are the common cycle.
  virtual bool Accepts(Object& hit) const { return hit.Name() == matchName; }
  virtual void Pressed() {}   // after the press sounds, before OnDown
  virtual void Gliding() {}   // the glide onto the target starts
  virtual void Landed();      // on arrival: sounds, the star burst, then OnEnd
  virtual void CameHome() {}  // back home, before OnMoveInitPos
  // Where on the target the piece comes to rest; the target's own place unless a game says otherwise.
  virtual glm::vec2 RestPosition(Object& target) const;
  void PlayClip(const std::string& path, float volume = 1);
  void LookUpTarget();

 private:
  void Follow(const Finger& finger);
  void Listen();
  uint64_t pressKey_ = 0, dragKey_ = 0, releaseKey_ = 0;
  Ref<TouchItem> item_;
  glm::vec2 grab_{0, 0};
  bool held_ = false, arrived_ = false;
};

template <class T>
void DragAndSnap::DescribeDrag(Schema<T>& s) {
  s.Field("beginDelay", &T::beginDelay);
  s.Field("delayMoveTime", &T::delayMoveTime);
  s.Field("delayHomeTime", &T::delayHomeTime);
  s.Field("moveTime", &T::moveTime);
  s.Field("followFinger", &T::followFinger);
  s.Field("matchName", &T::matchName);
  s.Field("touchSound", &T::touchSound);
  s.Field("targetInSound", &T::targetInSound);
  s.Field("effectSound", &T::effectSound);
  s.Field("speakSound", &T::speakSound);
  s.Field("particlePrefabs", &T::particlePrefabs);
  s.Field("imageObject", &T::imageObject);
  s.Field("targetObject", &T::targetObject);
  s.Handler("onDown", &T::onDown);
  s.Handler("onRelease", &T::onRelease);
  s.Handler("SetBegin", &T::SetBegin);
}

// The counting games' draggable picture: the picture glides onto its target, takes the scale of the target's
// parent while held and speaks its word when the speaker is on. Its glides ease out, as tweens do by default.
class DragObjectBase : public DragAndSnap {
 public:
  static constexpr const char* kTypeName = "DragObjectBase";
  static void Describe(Schema<DragObjectBase>& s);
  DragObjectBase() {
    matchName = "cat";
    delayHomeTime = delayMoveTime;
    glideEase = Ease::OutQuad;
  }
  void InitData(Object& image_object, Object& target_object, float initPos_x, float initPos_y,
                float initPos_z, float initScale_x, float initScale_y, float initScale_z);

 protected:
  void Pressed() override;
};

// A small tween toolbox over its own object; every tween carries the caller's id.
class GameObjectBaseBehavior : public Component {
 public:
  static constexpr const char* kTypeName = "GameObjectBaseBehavior";
  static void Describe(Schema<GameObjectBaseBehavior>& s);
  glm::vec2 originalPos{0, 0};
  glm::vec2 originalScale{0, 0};
  void Init();
  void ScaleInOut(const std::string& actionId, float x, float y, float delay, float duration);
  void MoveTo(const std::string& actionId, float x, float y, float delay, float duration, bool isRelative,
              std::function<void()> finishAction = {});
  // The move there and back again without end, starting at once (`delay` is not waited).
  void MoveInOut(const std::string& actionId, float x, float y, float delay, float duration, bool isRelative);
  // From the point (or the offset) back to where the object is now.
  void MoveFrom(const std::string& actionId, float x, float y, float delay, float duration, bool isRelative,
                std::function<void()> finishAction = {}, Ease easeType = Ease::Linear);
  // Shakes about the present place: kShakeVibrato swings of up to (x, y), each turned from the last by up
  // to kShakeRandomness degrees, dying out; `loopCount` passes there and back.
  void Shake(const std::string& actionId, float x, float y, float delay, float duration, int loopCount,
             std::function<void()> finishAction = {});
  static constexpr int kShakeVibrato = 10;
  static constexpr float kShakeRandomness = 90;
  void Roration(const std::string& actionId, float degrees, float delay, float duration, int loopCount,
                std::function<void()> finishAction = {});
  void SetSpriteAlphaColor(const std::string& actionId, float delay, float duration, int loopCount,
                           float finalAlpha, std::function<void()> finishAction = {});
};

// Plays a clip from the built-in resources as an effect; a stale voice when the path is empty or missing.
audio::Voice PlayEffect(Engine& engine, const std::string& path, float volume = 1);

}  // namespace wg::core
