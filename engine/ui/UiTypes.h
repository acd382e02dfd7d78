#pragma once
// The UI layer's registration function: registers every UI component and asset type content may
// name (RectTransform, Canvas, CanvasScaler, CanvasGroup, Image, Text, WorldText, SpriteView,
// RectMask, SafeAreaFitter, Selectable, Button, Slider, ScrollRect, Sprite) and the actions their
// UI events may call (Image "SetFillAmount", Slider "SetValue", Text "SetText", ...). The boot calls
// it once before content loads; calling it again changes nothing.
namespace Engine {

void RegisterUiTypes();

} // namespace Engine
