#pragma once

namespace tw {

/// The curves that a tween can follow. Data files name them by number, so the order is fixed.
enum class Ease {
    /// Stands for the default, `out_quad`.
    unset,
    linear,
    in_sine,
    out_sine,
    in_out_sine,
    in_quad,
    out_quad,
    in_out_quad,
    in_cubic,
    out_cubic,
    in_out_cubic,
    in_quart,
    out_quart,
    in_out_quart,
    in_quint,
    out_quint,
    in_out_quint,
    in_expo,
    out_expo,
    in_out_expo,
    in_circ,
    out_circ,
    in_out_circ,
    in_elastic,
    out_elastic,
    in_out_elastic,
    in_back,
    out_back,
    in_out_back,
    in_bounce,
    out_bounce,
    in_out_bounce,
    /// The flashes reach the target, fall back a little and reach it again.
    flash,
    in_flash,
    out_flash,
    in_out_flash,
};

/// The eases are numbered from 1 to this.
inline constexpr int ease_count = 35;

/// How far the curve has come at `time`: exactly 0 up to time 0 and exactly 1 from time 1 on. Some overshoot between.
[[nodiscard]] float eased(Ease ease, float time);

} // namespace tw
