#pragma once

#include <array>
#include <functional>

/// Definite integrals of a function of one float.
namespace undercut::geometry::Integrator {

/// Not a number for fewer than two samples.
float TrapezoidRule(const std::function<float(float)>& function, int sampleCount, float a, float b);
/// Takes 2^(order - 1) + 1 samples; not a number for an order below 1.
float Romberg(const std::function<float(float)>& function, int order, float a, float b);

/// The five-point rule, exact for polynomials up to degree 9.
template <class Function>
float GaussLegendre(Function&& function, float a, float b) {
    struct Node {
        float x, weight;
    };
    static constexpr std::array<Node, 5> nodes{{{-0.9061798459f, 0.2369268850f},
                                                {-0.5384693101f, 0.4786286705f},
                                                {0.0f, 0.5688888889f},
                                                {0.5384693101f, 0.4786286705f},
                                                {0.9061798459f, 0.2369268850f}}};
    const float radius = (b - a) * 0.5f;
    const float center = (a + b) * 0.5f;
    float sum = 0;
    for (const Node& node : nodes) sum += node.weight * function(center + radius * node.x);
    return radius * sum;
}

}  // namespace undercut::geometry::Integrator
