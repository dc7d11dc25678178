#pragma once
// The UI's share of each frame, run by the engine right after the pointer
// events are applied and before anything in the world reads them: a press
// that lands on a UI graphic is taken by the UI (the world does not see it
// until the release), a press and release on a button clicks it.
#include <vector>

#include "platform/Math.h"
#include "platform/ui/UiLayout.h"

namespace tarvolo {

class Canvas;
class Engine;
class GameObject;

namespace ui {

void dispatchPointer(Engine& engine);

// Active canvases in drawing order (first drawn first).
std::vector<Canvas*> canvasesInDrawOrder(Engine& engine);
// The canvas's own rectangle in canvas units and its scale to the screen.
UiRect canvasRect(const Canvas& canvas, float screenW, float screenH, float* scaleOut = nullptr);
// The topmost object whose UI graphic catches the pointer at a screen
// point; null when the point is over no UI.
GameObject* hitTest(Engine& engine, Vec2 screen);

}  // namespace ui
}  // namespace tarvolo
