#include "rvxmod/sim/well_profile.h"

#include <cmath>
#include <numbers>

namespace rvxmod::sim {
namespace {

// The string travels between 300 m and 2700 m at up to about 0.8 m/s, starting on its way down.
constexpr double kMidDepth = 1500.0;
constexpr double kHalfTravel = 1200.0;
constexpr double kRadiansPerSecond = 0.8 / kHalfTravel;
constexpr double kStartPhase = std::numbers::pi / 3;

constexpr double kSurfacePsi = 14.7;
constexpr double kWaterPsiPerMetre = 1.42;
constexpr double kSurfaceCelsius = 30.0;
constexpr double kCelsiusPerMetre = 0.025;
constexpr double kCasingJointMetres = 12.2;
// Fluid flowing up past the tool turns the spinner even while the string stands still.
constexpr double kFlowRevsPerSecond = 0.5;
constexpr double kRevsPerMetre = 3.5;

double depthAt(double seconds) {
    return kMidDepth - kHalfTravel * std::cos(kRadiansPerSecond * seconds + kStartPhase);
}

}  // namespace

WellState wellStateAt(link::Millis sinceStart) {
    const double seconds = std::chrono::duration<double>(sinceStart).count();
    WellState state;
    state.depthMetres = depthAt(seconds);
    state.speedMetresPerSecond =
        kHalfTravel * kRadiansPerSecond * std::sin(kRadiansPerSecond * seconds + kStartPhase);
    state.psiAbsolute = kSurfacePsi + kWaterPsiPerMetre * state.depthMetres;
    state.celsius = kSurfaceCelsius + kCelsiusPerMetre * state.depthMetres;
    state.collarPassed = std::floor(state.depthMetres / kCasingJointMetres) !=
                         std::floor(depthAt(seconds - 1.0) / kCasingJointMetres);
    state.spinnerRevsPerSecond = kFlowRevsPerSecond + kRevsPerMetre * state.speedMetresPerSecond;
    return state;
}

}  // namespace rvxmod::sim
