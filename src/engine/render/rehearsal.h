// A graphics driver compiles shaders and gets memory when they are first used, which would stall a board's first
// picture. A rehearsal uses them beforehand, a little at a time, in pictures that nobody sees.
#pragma once

namespace engine {

class Chores;
class Renderer;

/// The renderer must last for as long as the chores are done.
void PlanRehearsal(Renderer& renderer, Chores& chores);

}  // namespace engine
