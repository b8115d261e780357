/*
 * Turns the positions of a list of markers into a triangle mesh on the component's own object.
 * SortPoints gathers the positions, thins them if asked, has Sorted pick the ordering and stores
 * the outcome in sortedPoints. CreateMeshFromSortedPoints then builds from that field alone, so it
 * can also be run by itself to rebuild from the last stored order.
 */
#include "core/util/geometry/MeshPointSortingExample.h"

#include "core/util/geometry/PointSorter.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

constexpr std::size_t TriangleCorners = 3;
constexpr int OptimizingRounds = 100;

const auto registered = engine::ComponentType<MeshPointSortingExample>("MeshPointSortingExample")
                            .Method("SortPoints", &MeshPointSortingExample::SortPoints);

}  // namespace

void MeshPointSortingExample::Describe(engine::Fields& fields) {
    fields("unsortedPoints", unsortedPoints);
    fields("method", method);
    fields("removeClosePoints", removeClosePoints);
    fields("minPointDistance", minPointDistance);
    fields("sortedPoints", sortedPoints);
}

void MeshPointSortingExample::SortPoints() {
    Points points;
    for (const auto& marker : unsortedPoints) {
        // Empty slots in the list are skipped and do not count towards the three points needed.
        if (marker) {
            points.push_back(marker->position());
        }
    }
    // Returning here leaves sortedPoints and the mesh of an earlier run as they were.
    if (points.size() < TriangleCorners) {
        Log::Warning("Cần ít nhất 3 điểm!");
        return;
    }
    if (removeClosePoints) {
        // Thinning comes after the count above, so CreateMeshFromSortedPoints has to count again.
        points = PointSorter::RemoveDuplicatePoints(points, minPointDistance);
        Log::Info("Sau khi loại bỏ trùng lặp: {0} điểm", points.size());
    }
    sortedPoints = Sorted(points);
    Log::Info("=== THỨ TỰ ĐIỂM SAU KHI SẮP XẾP ===");
    for (std::size_t i = 0; i < sortedPoints.size(); ++i) {
        Log::Info("[{0}] {1}", i, sortedPoints[i]);
    }
    CreateMeshFromSortedPoints();
}

Points MeshPointSortingExample::Sorted(const Points& points) const {
    switch (method) {
        case SortingMethod::NearestNeighbor:
            Log::Info("Sắp xếp theo Nearest Neighbor");
            return PointSorter::SortPointsByNearestNeighbor(points);
        case SortingMethod::Clockwise:
            Log::Info("Sắp xếp theo chiều kim đồng hồ");
            return PointSorter::SortPointsClockwise(points);
        case SortingMethod::CounterClockwise:
            Log::Info("Sắp xếp ngược chiều kim đồng hồ");
            return PointSorter::SortPointsCounterClockwise(points);
        case SortingMethod::ClosedLoop:
            Log::Info("Sắp xếp cho vòng kín");
            return PointSorter::SortPointsForClosedLoop(points);
        case SortingMethod::Optimized:
            Log::Info("Sắp xếp tối ưu");
            return PointSorter::OptimizePathOrder(points, OptimizingRounds);
    }
    // Reached when method holds none of the enumerators; the points then keep their order. Without
    // a default case the compiler can warn of an enumerator that was forgotten.
    return points;
}

void MeshPointSortingExample::CreateMeshFromSortedPoints() {
    if (sortedPoints.size() < TriangleCorners) {
        return;
    }
    engine::Mesh mesh{.name = "Generated Mesh"};
    // Vertex i is sortedPoints[i], which the triangle indices below rely on.
    for (const Vec3 point : sortedPoints) {
        mesh.vertices.push_back({.position = point});
    }
    // Every triangle starts at vertex 0, so n points give n - 2 triangles: five give (0,1,2),
    // (0,2,3) and (0,3,4). The winding follows the point order, so reversing the points turns the
    // faces over.
    for (int i = 2; i < std::ssize(sortedPoints); ++i) {
        mesh.triangles.insert(mesh.triangles.end(), {0, i - 1, i});
    }
    // Replaces the renderer's former mesh instead of adding to it.
    object().GetOrAddComponent<engine::MeshRenderer>().mesh = std::move(mesh);
    Log::Info("✅ Mesh đã được tạo!");
}

}  // namespace game
