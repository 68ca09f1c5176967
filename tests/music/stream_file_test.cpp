// Which files the file stream reads as a module's bytes, and why it refuses
// the others before reading them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "music/stream.h"
#include "music/xm_loader.h"

using namespace nolv::xm::detail;

namespace {

class FileStreamLimits : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = ::testing::TempDir() + "file_stream_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directory(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // The reason the open gives, "" when it opened (and then the size read).
    std::string refusal(const std::string& path, std::int32_t* size = nullptr) {
        std::string reason;
        void* stream = file_open_checked(path.c_str(), &reason);
        if (stream && size) *size = static_cast<ResourceStream*>(stream)->size;
        file_close(stream);
        return stream ? "" : reason;
    }
    std::string dir_;
};

TEST_F(FileStreamLimits, OnlyRegularFilesWithinTheLimitAreRead) {
    const std::string fifo = dir_ + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Sparse: as large as they say, without the disk space.
    const std::string over = dir_ + "/over.xm", at = dir_ + "/at.xm";
    std::ofstream(over) << "Extended Module: ";
    std::ofstream(at) << "Extended Module: ";
    std::filesystem::resize_file(over, module_file_limit + 1);
    std::filesystem::resize_file(at, 3ull << 30);
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {dir_, "a folder, not a module file"},
        {"/dev/zero", "a character device, not a module file"},
        {fifo, "a pipe, not a module file"},  // refused without waiting for a writer
        {dir_ + "/none.xm", std::strerror(ENOENT)},
        {over, "268435457 bytes, more than the 256 MiB a module file may have"},
        {at, "3221225472 bytes, more than the 256 MiB a module file may have"},
    };
    for (const auto& c : cases) {
        const auto began = std::chrono::steady_clock::now();
        EXPECT_EQ(refusal(c.path), c.reason) << c.path;
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(100)) << c.path << " was read";
    }
    // Read to the end when it says it is empty, as files in /proc do.
    std::int32_t size = 0;
    EXPECT_EQ(refusal("/proc/self/status", &size), "");
    EXPECT_GT(size, 0);
}

// The file is read where the loader asks, never held whole; what it holds
// beyond the size it had when opened is not read.
TEST_F(FileStreamLimits, AFileIsReadUpToTheSizeItHadWhenOpened) {
    const std::string path = dir_ + "/growing.xm";
    std::ofstream(path, std::ios::binary) << "0123456789";
    const StreamCallbacks files = file_stream_callbacks();
    void* stream = file_open_checked(path.c_str(), nullptr);
    ASSERT_NE(stream, nullptr);
    std::ofstream(path, std::ios::binary | std::ios::app) << "abcdef";
    char bytes[32] = {};
    files.seek(stream, 4, seek_start);
    EXPECT_EQ(files.read(bytes, 3, stream), 3);
    EXPECT_EQ(std::string(bytes, 3), "456");
    EXPECT_EQ(files.tell(stream), 7);
    EXPECT_EQ(files.read(bytes, 32, stream), 3);
    EXPECT_EQ(std::string(bytes, 3), "789");
    files.seek(stream, 0, seek_end);
    EXPECT_EQ(files.tell(stream), 10);
    EXPECT_EQ(files.read(bytes, 32, stream), 0);
    file_close(stream);
}

TEST_F(FileStreamLimits, TheLoaderNamesTheFileItCouldNotRead) {
    std::string error;
    EXPECT_EQ(xm_load_file("/dev/zero", &error), nullptr);
    EXPECT_EQ(error, "/dev/zero: a character device, not a module file");
    EXPECT_EQ(xm_load_file(dir_.c_str(), &error), nullptr);
    EXPECT_EQ(error, dir_ + ": a folder, not a module file");
    const std::string junk = dir_ + "/junk.xm";
    std::ofstream(junk) << "not an xm";
    EXPECT_EQ(xm_load_file(junk.c_str(), &error), nullptr);
    EXPECT_EQ(error.rfind(junk + ": not an extended module", 0), 0u) << error;
}

}  // namespace
