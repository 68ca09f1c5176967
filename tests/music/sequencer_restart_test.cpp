// The song never ends: after the last order position it continues at the
// restart position.
#include "player_fixture.h"
#include "support/case_name.h"

namespace {

struct RestartCase {
    int restart_position;
    int expected_order;
};

class RestartTest : public PlayerTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(RestartTest, LastRowOfLastOrderContinuesAtRestart) {
    SongFixture f(1, 1);
    const int p = f.add_pattern(2);
    f.set_order({p, p, p, p});
    f.song().restart_position = static_cast<int16_t>(GetParam().restart_position);
    start(f);
    rows_played(8);
    const Rows next = rows_played(1);
    EXPECT_EQ(next, (Rows{{GetParam().expected_order, 0}}));
}

// A restart position beyond the song starts it over.
INSTANTIATE_TEST_SUITE_P(Positions, RestartTest,
                         ::testing::Values(RestartCase{0, 0}, RestartCase{2, 2}, RestartCase{3, 3}, RestartCase{4, 0},
                                           RestartCase{200, 0}),
                         [](const auto& info) { return case_name("restart", info.param.restart_position); });

}  // namespace
