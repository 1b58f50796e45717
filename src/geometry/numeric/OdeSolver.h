#pragma once

#include <functional>
#include <span>
#include <vector>

namespace undercut::geometry {

/// Writes dx/dt for a time and a state.
using OdeFunction = std::function<void(float time, std::span<const float> state, std::span<float> derivative)>;

/// Advances dx/dt = F(t, x) by fixed steps. It reuses its work arrays, so it serves one integration at a time.
class OdeSolverBase {
public:
    OdeSolverBase(int dimension, float step, OdeFunction function);
    virtual ~OdeSolverBase() = default;

    /// `xOut` may be `xIn`. A state shorter than the dimension throws `std::out_of_range`.
    virtual void Update(float tIn, std::span<const float> xIn, float& tOut, std::span<float> xOut) = 0;

    const int dimension;
    const float step;

protected:
    void Differentiate(float time, std::span<const float> state, std::span<float> slope) const;
    /// to = from + duration * slope.
    void Advance(std::span<const float> from, float duration, std::span<const float> slope, std::span<float> to) const;
    /// Throws `std::out_of_range` for a state shorter than the dimension.
    void CheckSize(std::span<const float> state) const;

    std::vector<float> derivative;

private:
    OdeFunction function;
};

/// First order: follows the slope at the start of the step.
class EulerSolver : public OdeSolverBase {
public:
    using OdeSolverBase::OdeSolverBase;
    void Update(float tIn, std::span<const float> xIn, float& tOut, std::span<float> xOut) override;
};

/// Second order: follows the slope half a step on.
class MidpointSolver : public OdeSolverBase {
public:
    using OdeSolverBase::OdeSolverBase;
    void Update(float tIn, std::span<const float> xIn, float& tOut, std::span<float> xOut) override;

private:
    std::vector<float> trial = derivative;
};

/// Fourth order: follows a weighted mean of four slopes.
class RungeKutta4Solver : public OdeSolverBase {
public:
    using OdeSolverBase::OdeSolverBase;
    void Update(float tIn, std::span<const float> xIn, float& tOut, std::span<float> xOut) override;

private:
    std::vector<float> k1 = derivative, k2 = derivative, k3 = derivative, k4 = derivative, trial = derivative;
};

}  // namespace undercut::geometry
