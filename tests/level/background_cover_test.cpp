// The level background fills the view on every screen shape: a phone held
// sideways (about 2.2:1) or upright shows no strip of bare sky colour at the
// edges, and the 16:9 screen the art was drawn for keeps its drawn size.
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "progress/SaveKeys.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

struct ScreenCase {
  int width, height;
  bool scaledUp;
};

TEST(BackgroundCover, TheLevelBackgroundFillsTheViewOnEveryScreenShape) {
  const ScreenCase cases[] = {{1280, 720, false}, {1170, 540, true}, {540, 1170, false}, {2400, 1080, true}};
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    auto e = testkit::makeHeadlessEngine();
    e->setLogicalSize(c.width, c.height);
    e->prefs().setInt(keys::CurrentLvl, 9);
    ASSERT_TRUE(e->scenes().loadSceneNow("Main"));
    e->runFrames(5, testkit::kFrame);

    Camera* cam = e->mainCamera();
    ASSERT_NE(cam, nullptr);
    Transform* bg = cam->transform().find("Background");
    ASSERT_NE(bg, nullptr);
    auto* sprite = bg->gameObject().getComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    SpriteLibrary library(e->assets());
    const SpriteInfo* info = library.get(sprite->sprite);
    ASSERT_NE(info, nullptr);
    const Vec2 drawn = info->worldSize() * bg->lossyScale().x;
    const Vec2 view = cam->viewSize();
    EXPECT_GE(drawn.x + 1e-3f, view.x);
    EXPECT_GE(drawn.y + 1e-3f, view.y);
    EXPECT_EQ(bg->lossyScale().x > 1.0f, c.scaledUp) << "scale " << bg->lossyScale().x;
  }
}

}  // namespace
}  // namespace tarvolo
