/*
 * Drives the setup dialog's procedure through a fake host, with no real window. A typical test
 * calls `init()`, sends clicks or commands, then reads the outcome from the host's counters and
 * from `settings`, which the procedure reaches through the context. Anything `init()` depends on,
 * such as the initial choices or the desktop rectangle, has to be set before that call. The last
 * test calls the centring arithmetic directly.
 */
#include <gtest/gtest.h>

#include "shell/fake_dialog_host.h"
#include "shell/setup_dialog.h"

namespace {

class SetupDialog : public ::testing::Test {
protected:
    DisplaySettings settings;
    SetupDialogContext context{&settings, SetupChoices{}};
    // The declaration order matters: the context holds the address of `settings` and the host that
    // of `context`, so each must outlive and precede its user. Clicks on the first list of ids
    // exclude one another; those on the second list toggle.
    FakeDialogHost host{&setup_dialog_proc, &context, {ID_RES_1024X768, ID_RES_1280X1024}, {ID_FULLSCREEN, ID_MUSIC}};
};

TEST_F(SetupDialog, InitChecksDefaultsAndShowsTheDialog) {
    host.init();
    EXPECT_TRUE(host.checked(ID_RES_1024X768));
    EXPECT_FALSE(host.checked(ID_RES_1280X1024));
    EXPECT_TRUE(host.checked(ID_FULLSCREEN));
    EXPECT_TRUE(host.checked(ID_MUSIC));
    EXPECT_TRUE(host.shown);
    EXPECT_EQ(host.end_calls, 0);
}

TEST_F(SetupDialog, RunWithoutTouchingAnythingGivesTheDefaults) {
    host.init();
    host.click(ID_RUN);
    EXPECT_EQ(settings.width, 1024);
    EXPECT_EQ(settings.height, 768);
    EXPECT_TRUE(settings.fullscreen);
    EXPECT_TRUE(settings.music);
    EXPECT_TRUE(settings.run);
    EXPECT_EQ(host.end_calls, 1);
    EXPECT_EQ(host.result, 0);
}

// Each click flips a default, so every value read after Run must come from the controls and not
// from the initial choices.
TEST_F(SetupDialog, ChoicesMadeBeforeRunLandInTheSettings) {
    host.init();
    host.click(ID_RES_1280X1024);
    host.click(ID_FULLSCREEN);
    host.click(ID_MUSIC);
    EXPECT_FALSE(host.checked(ID_RES_1024X768));
    EXPECT_EQ(host.end_calls, 0);  // clicking the options does not end the dialog
    host.click(ID_RUN);
    EXPECT_EQ(settings.width, 1280);
    EXPECT_EQ(settings.height, 1024);
    EXPECT_FALSE(settings.fullscreen);
    EXPECT_FALSE(settings.music);
    EXPECT_TRUE(settings.run);
}

TEST_F(SetupDialog, ACheckedControlWithTheFocusStillCounts) {
    host.init();
    host.focus = ID_MUSIC;
    host.click(ID_RUN);
    EXPECT_TRUE(settings.music);
}

TEST_F(SetupDialog, EnterEscapeAndUnknownCommandsAreIgnored) {
    host.init();
    for (int command : {DIALOG_COMMAND_OK, DIALOG_COMMAND_CANCEL, 0, 1010, -1}) host.command(command);
    EXPECT_EQ(host.end_calls, 0);
    EXPECT_EQ(host.close_sends, 0);
    EXPECT_FALSE(settings.run);
    // A width still at 0 shows that the controls were never copied into the settings; Run is what
    // fills them in.
    EXPECT_EQ(settings.width, 0);
}

// Quit ends the dialog by way of a close message, hence one close send and one end call, not two
// ends.
TEST_F(SetupDialog, QuitSendsCloseWhichEndsWithoutRun) {
    host.init();
    settings.run = true;  // Quit clears it whatever it was
    host.click(ID_QUIT);
    EXPECT_EQ(host.close_sends, 1);
    EXPECT_EQ(host.end_calls, 1);
    EXPECT_FALSE(settings.run);
    EXPECT_EQ(settings.width, 0);
}

TEST_F(SetupDialog, CloseBoxEndsWithoutRun) {
    host.init();
    host.close_box();
    EXPECT_EQ(host.end_calls, 1);
    EXPECT_FALSE(settings.run);
}

TEST_F(SetupDialog, InitStartsFromTheGivenChoices) {
    // The host keeps the context's address, so a change made here is still seen by `init()`.
    context.initial = SetupChoices{1280, 1024, false, false};
    host.init();
    EXPECT_TRUE(host.checked(ID_RES_1280X1024));
    EXPECT_FALSE(host.checked(ID_RES_1024X768));
    EXPECT_FALSE(host.checked(ID_FULLSCREEN));
    EXPECT_FALSE(host.checked(ID_MUSIC));
}

TEST_F(SetupDialog, InitCentresOnTheDesktop) {
    host.desktop = {0, 0, 1280, 1024};
    host.dialog = {500, 40, 631, 241};  // 131 x 201
    host.init();
    ASSERT_TRUE(host.moved);
    // Each size is halved before subtracting: 131 / 2 gives 65, so x is 575, whereas halving the
    // difference, 1149 / 2, would give 574. The dialog's old position plays no part.
    EXPECT_EQ(host.moved_x, 640 - 65);
    EXPECT_EQ(host.moved_y, 512 - 100);
}

TEST_F(SetupDialog, InitWithoutDesktopDoesNotMove) {
    host.has_desktop = false;
    host.init();
    EXPECT_FALSE(host.moved);
    EXPECT_TRUE(host.shown);
}

TEST(CentredPosition, HalvesTruncateTowardZero) {
    struct Case {
        ScreenRect desktop, dialog;
        int x, y;
    };
    // In the second row 1025 / 2 = 512 and the dialog's width is 137 - 10 = 127, whose half is 63,
    // so x is 449. In the last row x starts from 1224 / 2 = 612, not from the desktop's true
    // middle at 712.
    const Case cases[] = {
        {{0, 0, 1024, 768}, {0, 0, 126, 200}, 449, 284},
        {{0, 0, 1025, 769}, {10, 10, 137, 211}, 512 - 63, 384 - 100},
        // a dialog wider than the desktop goes left of it
        {{0, 0, 100, 100}, {0, 0, 301, 301}, 50 - 150, 50 - 150},
        // only the desktop's right and bottom edges count
        {{200, 100, 1224, 868}, {0, 0, 100, 100}, 612 - 50, 434 - 50},
    };
    for (const Case& c : cases) {
        int x = 0, y = 0;
        centred_position(c.desktop, c.dialog, &x, &y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

}  // namespace
