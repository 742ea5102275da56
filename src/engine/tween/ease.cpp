/*
 * Maps the progress of a tween from 0 to 1 onto an eased value. Each family is written once as its
 * inward curve, from which the outward and the two-sided forms are mirrored. The flash eases
 * instead chain three legs of a simpler ease.
 */
#include "engine/tween/ease.h"

#include "engine/math.h"

#include <array>
#include <cmath>

namespace tw {
namespace {

using Curve = float (*)(float);

float sine(float t) {
    return 1.0F - std::cos(t * pi / 2.0F);
}

template <int Exponent>
float power(float t) {
    return std::pow(t, static_cast<float>(Exponent));
}

float expo(float t) {
    // The power alone would start at 2^-10, about 0.001, hence the cut at 0.
    return t <= 0.0F ? 0.0F : std::exp2(10.0F * (t - 1.0F));
}

float circ(float t) {
    return 1.0F - std::sqrt(1.0F - t * t);
}

// Swings below zero on the way: at 0.85 it is about -0.35.
float elastic(float t) {
    constexpr float period = 0.3F;
    return expo(t) * std::cos((t - 1.0F) * 2.0F * pi / period);
}

float back(float t) {
    // Makes the curve overshoot by a tenth.
    constexpr float pull = 1.70158F;
    return t * t * ((pull + 1.0F) * t - pull);
}

/// A ball that is dropped at time 1 and followed backwards: each bounce takes half the time of the one before.
float bounce(float t) {
    constexpr float falls_in_all = 2.75F;
    float from_top = (1.0F - t) * falls_in_all;
    float half_width = 1.0F;
    while (from_top > half_width && half_width > 0.125F) {
        // Moves the origin to the top of the next bounce, so `from_top` is negative on its near
        // side. At t = 0.5 it goes from 1.375 to -0.125, which gives 0.25 - 0.016 = 0.234.
        from_top -= half_width * 1.5F;
        half_width /= 2.0F;
    }
    return half_width * half_width - from_top * from_top;
}

/// The inward form of each family, in the order of the enumeration.
constexpr std::array<Curve, 10> families{sine, power<2>, power<3>, power<4>, power<5>,
                                         expo, circ,     elastic,  back,     bounce};

float in_family(Ease ease, float t) {
    // Relies on the enumeration listing in, out and in-out for each family in turn. `out_quad` is
    // number 4: family 1, form 1.
    const auto number = static_cast<std::size_t>(ease) - static_cast<std::size_t>(Ease::in_sine);
    const Curve inward = families.at(number / 3);
    switch (number % 3) {
    case 0:
        return inward(t);
    case 1:
        return 1.0F - inward(1.0F - t);
    default:
        return t < 0.5F ? inward(2.0F * t) / 2.0F : 1.0F - inward(2.0F - 2.0F * t) / 2.0F;
    }
}

// Reaches 1 at 0.6 of the time, dips to 0.8 and returns to 1. With linear legs it is 0.9 at 0.7.
float flash(Ease leg, float t) {
    constexpr float first_arrival = 0.6F;
    constexpr float turn = 0.8F;
    constexpr float low_point = 0.8F;
    if (t < first_arrival) {
        return eased(leg, t / first_arrival);
    }
    if (t < turn) {
        return mix(1.0F, low_point, eased(leg, (t - first_arrival) / (turn - first_arrival)));
    }
    return mix(low_point, 1.0F, eased(leg, (t - turn) / (1.0F - turn)));
}

} // namespace

float eased(Ease ease, float time) {
    // Makes both ends exact for every ease, and holds them for times outside the range.
    if (time <= 0.0F || time >= 1.0F) {
        return clamp01(time);
    }
    switch (ease) {
    case Ease::unset:
        return in_family(Ease::out_quad, time);
    case Ease::linear:
        return time;
    case Ease::flash:
        return flash(Ease::linear, time);
    case Ease::in_flash:
        return flash(Ease::in_quad, time);
    case Ease::out_flash:
        return flash(Ease::out_quad, time);
    case Ease::in_out_flash:
        return flash(Ease::in_out_quad, time);
    default:
        return in_family(ease, time);
    }
}

} // namespace tw
