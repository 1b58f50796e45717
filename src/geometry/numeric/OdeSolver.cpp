/*
 * Advances a system of differential equations by one fixed step per Update, with three methods of
 * rising accuracy. Each takes slopes through Differentiate and moves the state along them with
 * Advance; the finer methods build trial states on the way. The slope and trial arrays are
 * members, overwritten by each Update.
 */
#include "geometry/numeric/OdeSolver.h"

#include <stdexcept>

namespace undercut::geometry {

OdeSolverBase::OdeSolverBase(int dimension, float step, OdeFunction function)
    : dimension(dimension),
      step(step),
      derivative(static_cast<size_t>(std::max(dimension, 0))),
      function(std::move(function)) {}

void OdeSolverBase::Differentiate(float time, std::span<const float> state, std::span<float> slope) const {
    CheckSize(state);
    function(time, state, slope);
}

void OdeSolverBase::Advance(std::span<const float> from, float duration, std::span<const float> slope,
                            std::span<float> to) const {
    CheckSize(from);
    CheckSize(to);
    // Each element depends only on its own index, so `to` may be the same array as `from`.
    for (size_t i = 0; i < derivative.size(); ++i) to[i] = from[i] + duration * slope[i];
}

void OdeSolverBase::CheckSize(std::span<const float> state) const {
    if (state.size() < derivative.size()) throw std::out_of_range("An ODE state shorter than the system");
}

void EulerSolver::Update(float tIn, std::span<const float> xIn, float& tOut, std::span<float> xOut) {
    Differentiate(tIn, xIn, derivative);
    Advance(xIn, step, derivative, xOut);
    tOut = tIn + step;
}

void MidpointSolver::Update(float tIn, std::span<const float> xIn, float& tOut, std::span<float> xOut) {
    const float halfStep = step * 0.5f;
    Differentiate(tIn, xIn, derivative);
    Advance(xIn, halfStep, derivative, trial);
    // The first slope has served its purpose in the trial state, so its array is reused. The full
    // step then starts from xIn again, not from the trial.
    Differentiate(tIn + halfStep, trial, derivative);
    Advance(xIn, step, derivative, xOut);
    tOut = tIn + step;
}

void RungeKutta4Solver::Update(float tIn, std::span<const float> xIn, float& tOut, std::span<float> xOut) {
    const float halfStep = step * 0.5f;
    const float sixthStep = step / 6;
    Differentiate(tIn, xIn, k1);
    Advance(xIn, halfStep, k1, trial);
    Differentiate(tIn + halfStep, trial, k2);
    Advance(xIn, halfStep, k2, trial);
    Differentiate(tIn + halfStep, trial, k3);
    Advance(xIn, step, k3, trial);
    tOut = tIn + step;
    Differentiate(tOut, trial, k4);
    // The last loop writes xOut without Advance, so the size check has to be made here.
    CheckSize(xOut);
    for (size_t i = 0; i < k1.size(); ++i) {
        // The weights are 1, 2, 2, 1 over 6. For dx/dt = x from 1 with step 0.1, the slopes 1,
        // 1.05, 1.0525 and 1.10525 give 1.10517.
        const float middle = k2[i] + k3[i];
        xOut[i] = xIn[i] + sixthStep * (k1[i] + (middle + middle) + k4[i]);
    }
}

}  // namespace undercut::geometry
