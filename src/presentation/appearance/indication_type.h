#pragma once

namespace tw {

/// Which of an object's two indication frames is meant.
enum class IndicationType { inner, outer };

} // namespace tw
