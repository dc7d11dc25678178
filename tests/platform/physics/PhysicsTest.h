#pragma once
// Shared fixture of the physics suites: a headless engine stepped one fixed
// step per frame, and a journal of contact callbacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testkit/PhysicsKit.h"
#include "testkit/Testkit.h"

namespace tarvolo::test {

class PhysicsTest : public ::testing::Test {
 protected:
  void steps(int n) { testkit::runFixedSteps(*engine, n); }
  Rigidbody2D* rb(GameObject* o) { return o->getComponent<Rigidbody2D>(); }
  std::vector<std::string> take() { return std::exchange(lines, {}); }

  std::unique_ptr<Engine> engine = testkit::makeHeadlessEngine();
  PhysicsWorld& physics = engine->physics();
  std::vector<std::string> lines;
};

}  // namespace tarvolo::test
