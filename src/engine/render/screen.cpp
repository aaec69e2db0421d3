/*
 * Keeps the surface size of the running app: the environment gives the first value, and Resize
 * raises each side to at least 1.
 */
#include "engine/render/screen.h"

#include "engine/core/app_local.h"
#include "engine/core/environment.h"

namespace engine {

namespace {
struct ScreenState {
  IVec2 pixels{Env().screenWidth, Env().screenHeight};
};
}  // namespace

Vec2 Screen::Size() { return AppLocal<ScreenState>().pixels; }
void Screen::Resize(IVec2 pixels) { AppLocal<ScreenState>().pixels = glm::max(pixels, IVec2(1)); }

}  // namespace engine
