// How short a walk through a list of places can at least be, without trying
// every order: the bound of Held and Karp for a path with fixed ends.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace ozzle {

inline constexpr int kNoWay = -1;

// A lower bound on the length of every walk that starts at place `first`, ends
// at place `last` and passes every other place, given the shortest distances
// between places (symmetric; kNoWay where there is none). Nothing when the
// places cannot all be joined.
//
// Such a walk is a spanning tree in which the ends have one neighbour and every
// other place two. Adding a penalty p(i) to every distance at place i adds
// p(i) times that count to the walk, so for any penalties
//     walk >= (minimum spanning tree under the penalised distances) − Σ count(i) · p(i).
// The penalties are tuned (by subgradient steps) to make the tree look like a
// path; every value found along the way is a true lower bound, and the best is kept.
std::optional<int> PathLowerBound(const std::vector<std::vector<int>>& distance, std::size_t first, std::size_t last);

}  // namespace ozzle
