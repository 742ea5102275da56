#pragma once

#include "engine/scene/routine.h"

namespace tw {

struct Components;

/// Shuffles the board of the first mode's third level many times at each of a range of step counts, and logs how far
/// from solved it ends on average. Changes nothing that is shown or saved.
Routine coroutine_test_shuffling(const Components* components, const Scene* scene);

} // namespace tw
