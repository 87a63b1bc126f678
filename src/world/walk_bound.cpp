#include "world/walk_bound.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ozzle {
namespace {

struct SpanningTree {
    double weight = 0;
    std::vector<int> degree;
};

// Prim's algorithm on the complete graph of places, with penalties. Pairs with
// no way between them are never used; nothing when the tree cannot be made.
std::optional<SpanningTree> MinimumSpanningTree(const std::vector<std::vector<int>>& distance,
                                                const std::vector<double>& penalty)
{
    const std::size_t n = distance.size();
    constexpr double kNone = std::numeric_limits<double>::infinity();
    SpanningTree tree;
    tree.degree.assign(n, 0);
    std::vector<bool> inTree(n, false);
    std::vector<double> link(n, kNone);
    std::vector<std::size_t> linkFrom(n, 0);
    link[0] = 0;
    for (std::size_t round = 0; round < n; ++round) {
        std::size_t best = n;
        for (std::size_t i = 0; i < n; ++i)
            if (!inTree[i] && (best == n || link[i] < link[best])) best = i;
        if (link[best] == kNone) return std::nullopt;
        inTree[best] = true;
        tree.weight += link[best];
        if (round > 0) {
            ++tree.degree[best];
            ++tree.degree[linkFrom[best]];
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (inTree[i] || distance[best][i] == kNoWay) continue;
            const double d = distance[best][i] + penalty[best] + penalty[i];
            if (d < link[i]) {
                link[i] = d;
                linkFrom[i] = best;
            }
        }
    }
    return tree;
}

// A walk found by always going to the nearest place not yet passed; only its
// length is used, to size the penalty steps.
double NearestNeighbourWalk(const std::vector<std::vector<int>>& distance, std::size_t first, std::size_t last)
{
    const std::size_t n = distance.size();
    std::vector<bool> passed(n, false);
    passed[first] = passed[last] = true;
    double length = 0;
    std::size_t here = first;
    for (std::size_t left = n - 2; left > 0; --left) {
        std::size_t next = n;
        for (std::size_t i = 0; i < n; ++i)
            if (!passed[i] && distance[here][i] != kNoWay && (next == n || distance[here][i] < distance[here][next]))
                next = i;
        if (next == n) return std::numeric_limits<double>::infinity();
        length += distance[here][next];
        passed[next] = true;
        here = next;
    }
    return distance[here][last] == kNoWay ? std::numeric_limits<double>::infinity() : length + distance[here][last];
}

}  // namespace

std::optional<int> PathLowerBound(const std::vector<std::vector<int>>& distance, std::size_t first, std::size_t last)
{
    const std::size_t n = distance.size();
    if (n < 2 || first == last) return std::nullopt;
    std::vector<double> penalty(n, 0.0);
    auto neighbours = [&](std::size_t i) { return i == first || i == last ? 1 : 2; };
    const auto plain = MinimumSpanningTree(distance, penalty);
    if (!plain) return std::nullopt;

    double best = plain->weight;
    const double upper = NearestNeighbourWalk(distance, first, last);
    // Fewer rounds for many places: each round costs n² steps.
    const int rounds = n <= 100 ? 300 : std::max(10, static_cast<int>(30000 / n));
    double scale = 2.0;
    int sinceBetter = 0;
    for (int round = 0; round < rounds && std::isfinite(upper) && best < upper; ++round) {
        const auto tree = MinimumSpanningTree(distance, penalty);
        double bound = tree->weight;
        double squares = 0;
        for (std::size_t i = 0; i < n; ++i) {
            bound -= neighbours(i) * penalty[i];
            const int excess = tree->degree[i] - neighbours(i);
            squares += excess * excess;
        }
        if (bound > best + 1e-9) {
            best = bound;
            sinceBetter = 0;
        } else if (++sinceBetter == 20) {
            scale /= 2;
            sinceBetter = 0;
        }
        if (squares == 0) break;  // the tree is a walk: the bound is exact
        const double step = scale * (upper - bound) / squares;
        for (std::size_t i = 0; i < n; ++i) penalty[i] += step * (tree->degree[i] - neighbours(i));
    }
    // Every bound is a real number at most the shortest walk, a whole number.
    return static_cast<int>(std::ceil(best - 1e-6));
}

}  // namespace ozzle
