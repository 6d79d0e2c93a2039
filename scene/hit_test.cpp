// Mouse hit-testing in layout order: the first listed lies on top.
#include "scene/hit_test.h"

#include "scene/form.h"

namespace scene {

const SceneObject* ObjectAt(const Form& form, float x, float y) {
  for (const SceneObject* object : form.LayoutOrder()) {
    if (!object->Drawn()) continue;
    if (!dynamic_cast<const Label*>(object) && !dynamic_cast<const Image*>(object)) continue;
    const Area a = object->Extent();
    if (x >= a.left && x < a.right && y >= a.top && y < a.bottom) return object;
  }
  return nullptr;
}

}  // namespace scene
