// The curves that tweens and animation keys move along.
#pragma once

namespace engine {

enum class Ease { Linear, Step, In, InCubic, Out, InOut, OutExpo, OutBack, OutElastic };

/// Maps progress from 0 to 1 onto the curve. OutBack and OutElastic overshoot.
float Eased(Ease ease, float t);

}  // namespace engine
