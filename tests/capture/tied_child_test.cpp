// A child started tied to its parent: found on PATH, run with the
// descriptors asked for, and killed when the parent dies, SIGKILL included.
#include "tools/capture/tied_child.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <string>
#include <cstring>
#include <thread>

namespace {

// Alive, not a zombie waiting for whoever adopted it to reap it.
bool runs(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pid_field, name, state;
    return stat >> pid_field >> name >> state && state != "Z";
}

TEST(TiedChild, RunsTheProgramFromPathWithTheDescriptorsAsked) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    int error_number = 0;
    const pid_t pid = start_tied_child({"sh", "-c", "echo tied; exit 3"}, {{out[1], 1}}, &error_number);
    ASSERT_GT(pid, 0) << std::strerror(error_number);
    close(out[1]);
    char text[16] = {};
    EXPECT_EQ(read(out[0], text, sizeof text), 5);
    EXPECT_STREQ(text, "tied\n");
    close(out[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
}

TEST(TiedChild, AProgramNotOnPathIsNotStarted) {
    int error_number = 0;
    EXPECT_EQ(start_tied_child({"nolv-no-such-program"}, {}, &error_number), -1);
    EXPECT_EQ(error_number, ENOENT);
    EXPECT_EQ(find_on_path("nolv-no-such-program"), "");
    EXPECT_EQ(find_on_path("/bin/sh"), "/bin/sh");
    EXPECT_NE(find_on_path("sh"), "");
}

// A parent that starts a tied sleep, says its pid and is killed outright:
// the sleep ends with it.
TEST(TiedChild, EndsWhenItsParentIsKilled) {
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t parent = fork();
    if (parent == 0) {
        int error_number = 0;
        const pid_t child = start_tied_child({"sleep", "30"}, {}, &error_number);
        (void)!write(report[1], &child, sizeof child);
        pause();
        _exit(0);
    }
    close(report[1]);
    pid_t child = -1;
    ASSERT_EQ(read(report[0], &child, sizeof child), ssize_t(sizeof child));
    close(report[0]);
    ASSERT_GT(child, 0);
    EXPECT_TRUE(runs(child));
    kill(parent, SIGKILL);
    waitpid(parent, nullptr, 0);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (runs(child) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(runs(child)) << "the tied child outlived its parent";
}

}  // namespace
