/*
 * Deactivates the object on waking; an empty scene name keeps it.
 */
#include "core/scene_presence.h"

#include "engine/engine.h"

namespace wg::core {

void ShownWithScene::Awake() {
  if (!scene.empty() && !GetEngine().HasScene(scene)) GetObject().SetActive(false);
}

}  // namespace wg::core
