/*
 * Keeps at most one move per object in the world's list, and Advance steps each until it arrives
 * or its object is gone.
 */
#include "engine/animation/tween.h"

#include "engine/scene/world.h"

namespace engine {

void MoveTo(const ObjectRef& object, Vec3 position, float seconds, TweenOptions options) {
  StopMoving(object);
  World::Current().System<Tweens>().moves.push_back(
      {object, object->Position(), position, seconds, options.ease, -options.delay});
}

void StopMoving(const ObjectRef& object) {
  std::erase_if(World::Current().System<Tweens>().moves,
                [&](const Tweens::Move& move) { return move.object == object; });
}

void Tweens::Advance() {
  for (Move& move : moves) {
    if (!move.object) continue;
    // During the delay the start is taken anew in each step, so the object may still be moved by
    // others.
    if (move.elapsed <= 0) move.from = move.object->Position();
    move.elapsed += Time::Delta();
    if (Time::Reached(move.elapsed, move.seconds)) {
      // Emptying the reference marks the move as done for the erase below.
      std::exchange(move.object, {})->SetPosition(move.to);
    } else if (move.elapsed > 0) {
      move.object->SetPosition(glm::mix(move.from, move.to, Eased(move.ease, move.elapsed / move.seconds)));
    }
  }
  std::erase_if(moves, [](const Move& move) { return !move.object; });
}

}  // namespace engine
