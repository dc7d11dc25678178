/*
 * Moves the character along the path's waypoints, one segment at a time. Move checks both pivots
 * and sets up the first segment, update spends each frame's time or distance on it, and arriveAt
 * either aims at the next waypoint or ends the walk and runs the action. A routine begun in start
 * turns the picture separately, by watching the position.
 */
#include "worldmap/WaypointsMover.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Registry.h"
#include "worldmap/WaypointsPath.h"

namespace tarvolo {

void WaypointsMover::start() {
  startRoutine(faceWalkingDirection());
  showStanding(true);
}

// Compares x with its value at the last sample, about 0.1 seconds earlier, and mirrors the picture
// on a decrease. An unchanged x counts as rightward, so a standing character faces right.
Routine WaypointsMover::faceWalkingDirection() {
  float seenX = transform().position().x;
  for (;;) {
    co_await wait(0.1f);
    const float x = transform().position().x;
    transform().setLocalScale(x < seenX ? Vec2{-0.5f, 0.5f} : Vec2{0.5f, 0.5f});
    seenX = x;
  }
}

void WaypointsMover::showStanding(bool standing) {
  if (Animator* a = CharacterAnimator.get()) {
    a->setBool("STAND", standing);
    a->setBool("ISRUNNING", !standing);
  }
  // update calls this each frame of a walk, so the ring is switched only when its state differs.
  if (GameObject* pulse = levelSelectPulse.get(); pulse && pulse->activeSelf() != standing) pulse->setActive(standing);
}

void WaypointsMover::Move(GameObject* startPivot, GameObject* endPivot, std::function<void()> finished) {
  if (_isRunning) return;
  WaypointsPath* path = Path.get();
  const int from = path ? path->indexOf(startPivot) : -1;
  const int to = path ? path->indexOf(endPivot) : -1;
  if (from < 0 || to < 0) {
    // Off the road: arrive at once rather than walk nowhere.
    log::warn("WaypointsMover: a pivot is not on the map's path; the character is placed at the end");
    if (endPivot) transform().setPosition(endPivot->transform().position());
    if (finished) finished();
    return;
  }
  _finishedAction = std::move(finished);
  _currentInd = from;
  _finishInd = to;
  _isForwardDirection = to > from;
  transform().setPosition(path->point(from));
  // Already there: the action runs inside this call, before Move returns.
  if (from == to) {
    arriveAt(to);
    return;
  }
  _nextInd = from + (_isForwardDirection ? 1 : -1);
  _splineT = 0;
  _partTime = path->segmentLength(_currentInd, _nextInd) / std::max(Speed, 0.001f);
  _isRunning = true;
}

void WaypointsMover::arriveAt(int index) {
  _currentInd = index;
  if (index == _finishInd) {
    _isRunning = false;
    showStanding(true);
    // The action is moved out and the walk marked over before the call, so the action may itself
    // start a new Move without that walk's action being cleared here.
    auto action = std::move(_finishedAction);
    _finishedAction = nullptr;
    if (action) action();
    return;
  }
  _nextInd = index + (_isForwardDirection ? 1 : -1);
  if (WaypointsPath* path = Path.get()) _partTime = path->segmentLength(_currentInd, _nextInd) / std::max(Speed, 0.001f);
}

void WaypointsMover::update() {
  if (!_isRunning) return;
  WaypointsPath* path = Path.get();
  if (!path) {
    _isRunning = false;
    return;
  }
  showStanding(false);
  float dt = time().deltaTime();
  if (path->IsCurved) {
    // Each segment takes its length over Speed seconds; time left over at a
    // waypoint carries into the next segment.
    while (_isRunning && dt > 0) {
      const float left = (1 - _splineT) * _partTime;
      // With _partTime 0.5, _splineT 0.9 and dt 0.08, left is 0.05: the waypoint is reached and
      // 0.03 carries on. A zero-length segment also lands here, which keeps the division below
      // from dividing by zero.
      if (_partTime <= 0 || dt >= left) {
        dt -= std::max(left, 0.0f);
        transform().setPosition(path->point(_nextInd));
        _splineT = 0;
        arriveAt(_nextInd);
        continue;
      }
      _splineT += dt / _partTime;
      dt = 0;
      transform().setPosition(path->pointOnSegment(_currentInd, _nextInd, _splineT));
    }
    return;
  }
  float step = Speed * dt;
  while (_isRunning && step > 0) {
    const Vec2 here = transform().position();
    const Vec2 target = path->point(_nextInd);
    const float distance = Vec2::distance(here, target);
    // Two waypoints at the same place give distance 0 and pass this test, so the division below
    // has a positive distance.
    if (step >= distance) {
      step -= distance;
      transform().setPosition(target);
      arriveAt(_nextInd);
      continue;
    }
    transform().setPosition(here + (target - here) * (step / distance));
    step = 0;
  }
}

void WaypointsMover::reflect(TypeBuilder<WaypointsMover>& t) {
  t.field("levelSelectPulse", &WaypointsMover::levelSelectPulse)
      .field("CharacterAnimator", &WaypointsMover::CharacterAnimator)
      .field("Path", &WaypointsMover::Path)
      .field("Speed", &WaypointsMover::Speed, FieldLimit::atLeast(0.01f));
}

TARVOLO_COMPONENT(WaypointsMover);

}  // namespace tarvolo
