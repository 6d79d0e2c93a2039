// Which object takes the mouse at a point: the topmost visible label or image, if any.
#pragma once

namespace scene {

class Form;
class SceneObject;

// Nullptr means the window's bare surface (shapes and lines take no mouse input).
const SceneObject* ObjectAt(const Form& form, float x, float y);

}  // namespace scene
