#include "core/kit/back_button.h"

#include <glm/common.hpp>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/render/view.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_package.h"

namespace wg::core {

namespace {

// Width and height on the object's own layer, scale included.
glm::vec2 ActualSize(Object& object) {
  auto* sprite = object.Get<Sprite>();
  if (!sprite) return {0, 0};
  float ppu = object.GetScene()->GetEngine().PixelsPerUnit(object.Layer());
  return sprite->DrawSize(ppu) * glm::abs(object.LocalScale());
}

}  // namespace

Object* AddReplaceBtnBlack(Object& backBtn, Object* mainView, std::function<void()> onClick) {
  Scene& scene = *backBtn.GetScene();
  Object* red = UiPackage(scene, "CommonLibs").Create("BtnBack_Red", mainView ? mainView : backBtn.Parent());
  auto* button = red ? red->Get<Button>() : nullptr;
  if (!button) {
    log::Error("the common back button is not a button");
    if (red) red->Destroy(0);
    return nullptr;
  }
  button->onClick.event.Add(std::move(onClick), red);
  // A UI item stands at its top left corner: the new button takes the old one's corner and is then moved
  // right and down by half its own size, to stand where its middle belongs.
  glm::vec2 oldSize = ActualSize(backBtn), size = ActualSize(*red);
  glm::vec2 move = size / 2.0f - oldSize / 2.0f;  // right and down, from the old button's middle
  if (auto* anchor = backBtn.Get<Anchor>()) {
    // Anchor offsets point inwards from the corner.
    auto& kept = red->Get<Anchor>() ? *red->Get<Anchor>() : red->Add<Anchor>();
    kept.at = anchor->at;
    kept.offset = anchor->offset;
    kept.offset.x += anchor->at.find("Right") != std::string::npos ? -move.x : move.x;
    kept.offset.y += anchor->at.starts_with("Lower") ? -move.y : move.y;
    kept.Place();
  } else {
    bool yDown = scene.GetEngine().IsUiLayer(red->Layer());
    red->SetPosition(backBtn.Position() + glm::vec2{move.x, yDown ? move.y : -move.y});
  }
  backBtn.SetActive(false);
  return red;
}

}  // namespace wg::core
