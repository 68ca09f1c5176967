/*
 * Checks the objects that the solids' init creates: how many draws it takes from the two
 * generators, which draw feeds which field, and the ranges of the results. init seeds both
 * generators itself, so the outcome must not depend on what ran before; the tests disturb the
 * state first and expect identical objects. Expected values come from replaying the same seeds by
 * hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "scenes/trees.h"
#include "scenes/tumbling_solids.h"
#include "toolkit/pixel_size.h"
#include "toolkit/random.h"

namespace {
// The closed curve: 17 random points of two draws; then twelve per object.
constexpr long CURVE_DRAWS = 17 * 2;
// 34 + 12 * 250.
constexpr long SOLIDS_DRAWS = CURVE_DRAWS + 12L * SOLID_OBJECT_COUNT;  // 3,034

// Ten floats per object, in order, so an exact == covers both the values and the number of
// objects.
std::vector<float> snapshot(const TumblingSolids& solids) {
    std::vector<float> out;
    for (const SolidObject& o : solids.objects())
        out.insert(out.end(), {o.position.x, o.position.y, o.position.z, o.start_angles.x, o.start_angles.y,
                               o.start_angles.z, o.end_angles.x, o.end_angles.y, o.end_angles.z, float(o.kind)});
    return out;
}

class TumblingSolidsStartUp : public ::testing::Test {
protected:
    void TearDown() override {
        solids.release();
        trees.release();
    }
    ShowRandom random;
    PixelScale pixels;
    BranchingTrees trees{random, pixels};
    TumblingSolids solids{random};
};
}  // namespace

// Run after the trees, as at start-up: both generators are reseeded, and
// each object takes twelve random_unit draws and one rand.
TEST_F(TumblingSolidsStartUp, ReseedsAndDrawsExactlyItsShare) {
    random.seed_random(5161968u);
    for (long k = 0; k < SOLIDS_DRAWS; ++k) random.random_unit();
    const std::uint32_t expected_unit = random.random_state();
    random.crt_srand(15106919u);
    for (int k = 0; k < SOLID_OBJECT_COUNT; ++k) random.crt_rand();
    const std::uint32_t expected_crt = random.crt_rand_state();

    // Building the trees first moves the shared generator on; solids.init has to discard that
    // state for the expected values to hold.
    random.seed_random(93186752u);
    trees.init();
    solids.init();
    EXPECT_EQ(random.random_state(), expected_unit);
    EXPECT_EQ(random.crt_rand_state(), expected_crt);
    EXPECT_EQ(solids.objects().size(), std::size_t(SOLID_OBJECT_COUNT));
}

TEST_F(TumblingSolidsStartUp, FirstObjectFromTheDrawOrder) {
    random.seed_random(5161968u);
    const Vec3 curve_start = random_on_sphere(random, 1.0f);
    // Draws 2 to 34: the other 16 curve points take 32, and one more belongs to the object but
    // reaches none of the fields checked here.
    for (long k = 2; k < CURVE_DRAWS + 1; ++k) random.random_unit();  // rest of curve, one unused
    // Declarators are evaluated left to right, so the draw order is fixed; as arguments of one
    // call it would not be.
    const double s1 = random.random_unit(), s2 = random.random_unit(), s3 = random.random_unit();
    const double e1 = random.random_unit(), e2 = random.random_unit(), e3 = random.random_unit();
    random.crt_srand(15106919u);
    const int kind = random.crt_rand() % 5;

    solids.init();
    ASSERT_FALSE(solids.objects().empty());
    const SolidObject& o = solids.objects().front();
    // The draws fill the angles from z to x, so the third lands in x. The end angles follow the
    // same order, doubled.
    EXPECT_EQ(o.start_angles.x, float(s3));
    EXPECT_EQ(o.start_angles.y, float(s2));
    EXPECT_EQ(o.start_angles.z, float(s1));
    EXPECT_EQ(o.end_angles.x, float(2 * e3));
    EXPECT_EQ(o.end_angles.y, float(2 * e2));
    EXPECT_EQ(o.end_angles.z, float(2 * e1));
    EXPECT_EQ(o.kind, kind);
    // u = 0: the curve's first point, moved to the scene's centre.
    EXPECT_EQ(o.position.x, curve_start.x);
    EXPECT_EQ(o.position.y, curve_start.y);
    // The scene's centre is (0, 0, -5), so only z shifts.
    EXPECT_EQ(o.position.z, curve_start.z - 5.0f);
}

TEST_F(TumblingSolidsStartUp, ObjectsInRangeAndSameOnEveryRun) {
    solids.init();
    const std::vector<float> first = snapshot(solids);
    int kinds[5] = {};
    for (const SolidObject& o : solids.objects()) {
        ASSERT_GE(o.kind, 0);
        ASSERT_LT(o.kind, 5);
        ++kinds[o.kind];
        // The upper bounds are inclusive because a double just below 1 can round to 1.0f when
        // converted.
        for (float a : {o.start_angles.x, o.start_angles.y, o.start_angles.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LE(a, 1.0f);
        }
        for (float a : {o.end_angles.x, o.end_angles.y, o.end_angles.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LE(a, 2.0f);
        }
        EXPECT_LT((o.position - Vec3(0, 0, -5)).length(), 2.0f);
    }
    for (int k = 0; k < 5; ++k) EXPECT_GT(kinds[k], 0) << "kind " << k;

    random.seed_random(1u);  // other state beforehand does not matter
    random.crt_srand(7u);
    solids.init();  // rebuilds in place
    // Also fails if init appended to the old objects, since the list would then be longer.
    EXPECT_EQ(snapshot(solids), first);
}
