// The system clock while the system's time zone changes, in a mount namespace of the test's own: a
// folder of its own stands in for /etc there, so /etc/localtime can be replaced as timedatectl or a
// package replaces it without touching the machine's.
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "runtime/clock.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

const fs::path kZones = "/usr/share/zoneinfo";

// Zones without summer time, so that the offset does not depend on the day the test runs.
constexpr std::int64_t kTokyo = 9 * 3600;
constexpr std::int64_t kKolkata = 5 * 3600 + 1800;
constexpr std::int64_t kFiveWest = -5 * 3600;

std::int64_t Offset(const Clock& clock) {
    const ClockReading reading = clock.Read();
    return reading.local - reading.utc;
}

class SystemZoneTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        etc_ = fs::temp_directory_path() / ("orvane-etc-" + std::to_string(getpid()));
        fs::create_directories(etc_);
        fs::create_symlink(kZones / "Asia/Tokyo", etc_ / "localtime");
        mounted_ = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   mount(etc_.c_str(), "/etc", nullptr, MS_BIND, nullptr) == 0;
    }
    static void TearDownTestSuite() {
        if (mounted_) umount("/etc");
        fs::remove_all(etc_);
    }

    void SetUp() override {
        if (!mounted_) GTEST_SKIP() << "no mount namespace of our own (that takes root)";
        if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
        unsetenv("TZ");
        // Each test starts from the link to Tokyo.
        PutLink("Asia/Tokyo");
    }
    void TearDown() override {
        if (savedTz_) setenv("TZ", savedTz_->c_str(), 1);
    }

    // As timedatectl set-timezone does: a new link renamed over the old one.
    static void PutLink(const char* zone) {
        fs::create_symlink(kZones / zone, etc_ / "localtime.new");
        fs::rename(etc_ / "localtime.new", etc_ / "localtime");
    }
    // A zone's contents written over a plain file in place.
    static void WriteContents(const char* zone) {
        fs::copy_file(kZones / zone, etc_ / "localtime", fs::copy_options::overwrite_existing);
    }

    static inline fs::path etc_;
    static inline bool mounted_ = false;
    std::optional<std::string> savedTz_;
};

TEST_F(SystemZoneTest, FollowsANewLinkAndNewContentsFromTheNextReading) {
    const SystemClock clock;
    EXPECT_EQ(Offset(clock), kTokyo);
    PutLink("Asia/Kolkata");
    EXPECT_EQ(Offset(clock), kKolkata);
    // A copy in place of the link, then other contents written into that same file.
    fs::remove(etc_ / "localtime");
    WriteContents("Asia/Tokyo");
    EXPECT_EQ(Offset(clock), kTokyo);
    WriteContents("Etc/GMT+5");
    EXPECT_EQ(Offset(clock), kFiveWest);
    WriteContents("Asia/Kolkata");
    EXPECT_EQ(Offset(clock), kKolkata);
}

TEST_F(SystemZoneTest, WithoutTheFileTheClockIsUtc) {
    const SystemClock clock;
    EXPECT_EQ(Offset(clock), kTokyo);
    fs::remove(etc_ / "localtime");
    EXPECT_EQ(Offset(clock), 0);
    PutLink("Asia/Kolkata");
    EXPECT_EQ(Offset(clock), kKolkata);
}

TEST_F(SystemZoneTest, TzSetInTheEnvironmentWins) {
    setenv("TZ", "Etc/GMT+5", 1);
    const SystemClock clock;
    EXPECT_EQ(Offset(clock), kFiveWest);
    PutLink("Asia/Kolkata");
    EXPECT_EQ(Offset(clock), kFiveWest);
}

}  // namespace
}  // namespace orvane
