// The files and folders the tools write beside an output, and which of
// them a later run takes for the leftovers of a run that is gone.
#include "cli/temporary_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// A process id that no process has now: a child that has ended.
pid_t ended_process() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

class TemporaryBesideTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = ::testing::TempDir() + "temporary_beside_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directory(dir_);
        target_ = dir_ + "/out.wav";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string make_file(const std::string& name) {
        std::ofstream(dir_ + "/" + name) << "x";
        return name;
    }
    std::vector<std::string> leftover_names(const std::string& kind = "") {
        std::vector<std::string> names;
        for (const Leftover& l : leftovers_beside(target_, kind)) names.push_back(leftover_name(l));
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string dir_, target_;
};

TEST_F(TemporaryBesideTest, OnlyTheToolsOwnNamesOfRunsThatAreGoneAreLeftovers) {
    const std::string gone = std::to_string(ended_process());
    const std::string mine = std::to_string(getpid());
    const std::string dead_file = make_file(".out.wav.nolv-" + gone + "-Ab12Cd");
    std::filesystem::create_directory(dir_ + "/.out.wav.nolv-" + gone + "-pieces-Zz09aa");
    make_file(".out.wav.nolv-" + mine + "-Ab12Cd");      // this process runs
    make_file(".out.wav.Ab12Cd");                        // rsync's name
    make_file(".out.wav.nolv-" + gone + "-Ab12C");       // not mkstemp's six letters
    make_file(".out.wav.nolv-" + gone + "-Ab12Cd.mp4");  // something after them
    make_file(".other.wav.nolv-" + gone + "-Ab12Cd");    // another output's
    make_file(".out.wav.nolv-x" + gone + "-Ab12Cd");     // no pid
    std::filesystem::create_symlink(dir_ + "/" + dead_file, dir_ + "/.out.wav.nolv-" + gone + "-Sym123");
    mkfifo((dir_ + "/.out.wav.nolv-" + gone + "-Fifo12").c_str(), 0600);
    std::filesystem::create_directory(dir_ + "/.out.wav.nolv-" + gone + "-Dir123");  // a folder of a file's name

    EXPECT_EQ(leftover_names(), std::vector<std::string>{dead_file});
    EXPECT_EQ(leftover_names("pieces"),
              (std::vector<std::string>{dead_file, ".out.wav.nolv-" + gone + "-pieces-Zz09aa"}));
    EXPECT_EQ(leftover_names("frames"), std::vector<std::string>{dead_file});
}

TEST_F(TemporaryBesideTest, ALockStillHeldKeepsALeftoverOfAGoneProcess) {
    // As a worker that outlives its capture for a moment holds the lock.
    const std::string name = make_file(".out.wav.nolv-" + std::to_string(ended_process()) + "-Ab12Cd");
    const int holder = open((dir_ + "/" + name).c_str(), O_RDONLY);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    EXPECT_TRUE(leftover_names().empty());
    close(holder);
    EXPECT_EQ(leftover_names(), std::vector<std::string>{name});
    EXPECT_EQ(remove_leftover_files(target_), std::vector<std::string>{name});
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/" + name));
}

TEST_F(TemporaryBesideTest, WhatThisRunMakesIsNamedForItAndNoLeftoverWhileItRuns) {
    TemporaryBeside file, folder;
    ASSERT_TRUE(file.create_file(target_));
    ASSERT_TRUE(folder.create_folder(target_, "pieces"));
    const std::string start = dir_ + "/.out.wav.nolv-" + std::to_string(getpid()) + "-";
    EXPECT_EQ(file.path().substr(0, start.size()), start);
    EXPECT_EQ(file.path().size(), start.size() + 6);
    EXPECT_EQ(folder.path().substr(0, start.size() + 7), start + "pieces-");
    EXPECT_TRUE(std::filesystem::is_regular_file(file.path()));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path()));
    EXPECT_TRUE(leftovers_beside(target_, "pieces").empty());
    // Locked while it is open here: a later run leaves it alone even when
    // this process is gone but a child that inherited the lock is not.
    const int lock_fd = open(file.path().c_str(), O_RDONLY);
    EXPECT_NE(flock(lock_fd, LOCK_EX | LOCK_NB), 0) << "the file is not locked";
    close(lock_fd);
}

}  // namespace
