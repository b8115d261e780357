/*
 * Holds the input, the settings and the result of the sorting example side by side, so that a run
 * needs no arguments and leaves its order behind for the mesh step.
 */
#pragma once

#include "core/util/geometry/Curves.h"

namespace game {

/// Shows `PointSorter` at work: orders the places of some markers and fills them with a fan of triangles.
class MeshPointSortingExample : public engine::Component {
public:
    // Sorted maps each value to one PointSorter function.
    enum class SortingMethod { NearestNeighbor, Clockwise, CounterClockwise, ClosedLoop, Optimized };

    std::vector<Ref<engine::Transform>> unsortedPoints;
    SortingMethod method = SortingMethod::NearestNeighbor;
    bool removeClosePoints = true;
    // Has no effect while removeClosePoints is off.
    float minPointDistance = 0.1F;
    // Output: SortPoints overwrites it, and CreateMeshFromSortedPoints reads it.
    Points sortedPoints;

    void Describe(engine::Fields& fields) override;

    void SortPoints();
    void CreateMeshFromSortedPoints();

private:
    [[nodiscard]] Points Sorted(const Points& points) const;
};

// The argument serves by its type alone, to choose this overload. A new enumerator needs a pair
// here and a case in Sorted.
constexpr auto EnumNames(MeshPointSortingExample::SortingMethod /*unused*/) {
    using Method = MeshPointSortingExample::SortingMethod;
    return engine::Names<Method>({{"NearestNeighbor", Method::NearestNeighbor},
                                  {"Clockwise", Method::Clockwise},
                                  {"CounterClockwise", Method::CounterClockwise},
                                  {"ClosedLoop", Method::ClosedLoop},
                                  {"Optimized", Method::Optimized}});
}

}  // namespace game
