#pragma once

// `Behaviour`, and the names of the classes that its fields refer to.

#include "engine/scene/Behaviour.h"

namespace undercut {

class Animator;
class Button;
class Canvas;
class CanvasGroup;
class Graphic;
class Image;
class InputField;
class Label;
class LineGraphic;
class PickerWheel;
class RectTransform;
class ScrollView;
class Selectable;
class Slider;
class Toggle;
class ToggleGroup;

}  // namespace undercut
