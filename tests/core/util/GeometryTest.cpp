/*
 * Checks corner detection, rounding of corners, point ordering, path measuring and a component
 * that builds a mesh from markers. Most cases use small paths with round coordinates, so the
 * expected points can be worked out by hand. Computed curves are compared through Near, which
 * allows for float error.
 */
#include "core/util/geometry/CornerDetector.h"
#include "core/util/geometry/MeshPointSortingExample.h"
#include "core/util/geometry/Paths.h"
#include "core/util/geometry/PointSorter.h"
#include "engine/render/MeshRenderer.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using CornerDetector::CurveType;
using testing::ElementsAre;
using testing::Pointwise;
using GeometryTest = test::WorldTest;

MATCHER(Near, "") { return glm::distance(std::get<0>(arg), std::get<1>(arg)) < 1e-4F; }

// A right angle at index 1 between two sides of length 10. As a triangle it covers the points
// where y is at most x.
const Points Elbow{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};

TEST_F(GeometryTest, CornersAreSharperThanTheThreshold) {
    EXPECT_THAT(CornerDetector::DetectCorners(Elbow, 100), ElementsAre(1));
    // The angle lies between the two sides, so a straight line has 180 and the elbow 90. It must
    // be below the threshold, not equal to it. Coincident points count as angle 0.
    EXPECT_THAT(CornerDetector::DetectCorners(Elbow, 90), ElementsAre());
    EXPECT_THAT(CornerDetector::DetectCorners({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 180), ElementsAre());
    EXPECT_THAT(CornerDetector::DetectCorners({{0, 0, 0}, {0, 0, 0}, {2, 0, 0}}, 1), ElementsAre(1));
    // Index 2 is the last point and has no next neighbour to curve towards, so the result is empty
    // and a message is logged.
    EXPECT_THAT(CornerDetector::GenerateCornerCurve(Elbow, 2, 1, 3, CurveType::Linear), ElementsAre());
    EXPECT_TRUE(log.Has("Index 2 không hợp lệ!"));
}

TEST_F(GeometryTest, AFilletReplacesItsCornerAndWhatItCutsOff) {
    const Points path{{0, 0, 0}, {9.1, 0, 0}, {9.5, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    const struct {
        CurveType type;
        int count;
        bool strict;
        Points expected;
    } cases[]{
        {CurveType::Bezier, 3, false, {{0, 0, 0}, {9, 0, 0}, {9.75, 0.25, 0}, {10, 1, 0}, {10, 10, 0}}},
        {CurveType::CatmullRom, 3, false, {{0, 0, 0}, {9, 0, 0}, {9.46875, -0.0625, 0}, {10, 1, 0}, {10, 10, 0}}},
        {CurveType::Linear, 0, true, {{0, 0, 0}, {9.1, 0, 0}, {9, 0, 0}, {10, 1, 0}, {10, 10, 0}}},
        {static_cast<CurveType>(9), 3, true, {{0, 0, 0}, {9.1, 0, 0}, {9.5, 0, 0}, {10, 10, 0}}},
    };
    // The curve runs from (9, 0) to (10, 1), one unit either side of the corner. The Bezier middle
    // is a quarter of each end plus half the corner: (9.75, 0.25). Catmull-Rom also uses the
    // neighbours (9.5, 0) and (10, 10), giving x = (-9.5 + 81 + 90 - 10) / 16 = 9.46875. An
    // unknown type adds no curve, yet the corner still goes.
    for (const auto& [type, count, strict, expected] : cases) {
        EXPECT_THAT(CornerDetector::CreateFilletedPathWithCleanupAdvanced(path, 100, 1, count, type, 1, strict),
                    Pointwise(Near(), expected));
    }
    EXPECT_EQ(CornerDetector::GenerateBezierCurve(Elbow[2], Elbow[1], Elbow[0], 1), Points{Elbow[2]});
}

TEST_F(GeometryTest, TheTriangleTestsAgree) {
    for (const auto test :
         {CornerDetector::IsPointInTriangleBarycentric, CornerDetector::IsPointInTriangleCrossProduct}) {
        // The z of 5 is ignored, as the test works in the XY plane.
        EXPECT_TRUE(test({8, 2, 5}, Elbow[0], Elbow[1], Elbow[2]));
        EXPECT_FALSE(test({2, 8, 0}, Elbow[0], Elbow[1], Elbow[2]));
        // A flat triangle contains nothing, not even a point on its line.
        EXPECT_FALSE(test({1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}));
    }
}

TEST_F(GeometryTest, PointsAreOrderedAndThinned) {
    const Points tangled{{0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}};
    const Points straight{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    EXPECT_EQ(PointSorter::SortPointsByNearestNeighbor(tangled), straight);
    EXPECT_EQ(PointSorter::OptimizePathOrder(tangled, 100), straight);
    EXPECT_EQ(PointSorter::SortPointsAlongDirection(tangled, {}, {5, 0, 0}), straight);
    // A zero direction ranks no point before another, so the order stays.
    EXPECT_EQ(PointSorter::SortPointsAlongDirection(tangled, {}, {0, 0, 0}), tangled);
    EXPECT_EQ(PointSorter::SortPointsCounterClockwise({{1, 0, 0}, {0, 0, -1}, {0, 0, 1}}, Vec3(0)),
              (Points{{0, 0, 1}, {1, 0, 0}, {0, 0, -1}}));
    // The 2 lies exactly at the limit from 0 and is kept; 1 and 3 are each one unit from a kept
    // point and go.
    EXPECT_EQ(PointSorter::RemoveDuplicatePoints(tangled, 2), (Points{{0, 0, 0}, {2, 0, 0}}));
    EXPECT_THROW(PointSorter::FindNearestPointIndex({}, {}), std::invalid_argument);
}

TEST_F(GeometryTest, PathsAreSmoothedAndMeasured) {
    Points path = Elbow;
    NodePathSnakeExtention::GetSmoothPath(path, 1, 2);
    EXPECT_THAT(path, Pointwise(Near(), Points{{0, 0, 0}, {9, 0, 0}, {9.75, 0.25, 0}, {10, 1, 0}, {10, 10, 0}}));
    EXPECT_THAT(NodePathSnakeExtention::GetCatmullRomPath({{0, 0, 0}, {4, 0, 0}}, 2),
                Pointwise(Near(), Points{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}));
    // The way from the start to the first point counts too: 5 + 10 + 10.
    EXPECT_FLOAT_EQ(PathDotweenExtention::GetPathLength({0, -3, 4}, Elbow), 25);
    EXPECT_THROW(PathDotweenExtention::GetPathLength({}, {}), std::invalid_argument);

    // These values are exact in binary, so at two decimals they are true ties and the two modes
    // differ.
    Vec3 even{0.125, 0.375, -0.125};
    Vec3 away = even;
    Vector3Extention::Round(even, 2, MidpointRounding::ToEven);
    Vector3Extention::Round(away, 2, MidpointRounding::AwayFromZero);
    EXPECT_EQ(even, Vec3(0.12, 0.38, -0.12));
    EXPECT_EQ(away, Vec3(0.13, 0.38, -0.13));
    EXPECT_FALSE(Vector3Extention::IsValid({1, NAN, 0}));
}

TEST_F(GeometryTest, TheExampleFillsItsMarkersWithAFan) {
    engine::Object& object = Make(R"({
        "components": [{"type": "MeshPointSortingExample", "unsortedPoints": ["@A", "@B", "@C", "@D", "@A"]}],
        "children": [{"name": "A"}, {"name": "B", "position": [1, 2]}, {"name": "C", "position": [1, 0]},
                     {"name": "D", "position": [-1, 2]}]})");
    object.GetComponent<MeshPointSortingExample>()->SortPoints();
    const engine::Mesh& mesh = object.GetComponent<engine::MeshRenderer>()->mesh;
    // Four corners make two triangles that share vertex 0; the repeated A adds none. C comes
    // second although it is listed third.
    EXPECT_THAT(mesh.triangles, ElementsAre(0, 1, 2, 0, 2, 3));
    EXPECT_EQ(mesh.vertices[1].position, Vec2(1, 0));
}

}  // namespace
}  // namespace game
