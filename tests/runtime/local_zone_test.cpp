#include "runtime/local_zone.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "runtime/date_value.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

const std::int64_t kSummer2009 = SecondsFromCivil({2009, 7, 1, 12, 0, 0});

// A zone file of the test's own, named by TZ as a user may name one; TZ as it was comes back after.
class LocalZoneTest : public ::testing::Test {
protected:
    LocalZoneTest() : folder_(fs::temp_directory_path() / ("orvane-zone-" + std::to_string(getpid()))) {
        if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
        fs::create_directories(folder_);
    }
    ~LocalZoneTest() override {
        if (savedTz_) {
            setenv("TZ", savedTz_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
        fs::remove_all(folder_);
    }

    std::string ZoneFile() const { return (folder_ / "localtime").string(); }
    // The contents of a system zone written over the file in place: same inode, most likely the
    // same second.
    void WriteZone(const char* name) const {
        std::ifstream in(fs::path("/usr/share/zoneinfo") / name, std::ios::binary);
        ASSERT_TRUE(in) << name;
        std::ofstream out(ZoneFile(), std::ios::binary | std::ios::trunc);
        out << in.rdbuf();
    }
    // A new file renamed over the old one, as a package or timedatectl puts one in place.
    void ReplaceZone(const char* name) const {
        const fs::path next = folder_ / "next";
        fs::copy_file(fs::path("/usr/share/zoneinfo") / name, next, fs::copy_options::overwrite_existing);
        fs::rename(next, ZoneFile());
    }

private:
    fs::path folder_;
    std::optional<std::string> savedTz_;
};

TEST_F(LocalZoneTest, FollowsEveryChangeOfTheFileTzNames) {
    WriteZone("Asia/Tokyo");
    setenv("TZ", ZoneFile().c_str(), 1);
    LocalZone zone;
    EXPECT_EQ(zone.OffsetAt(kSummer2009), 9 * 3600);
    WriteZone("America/New_York");
    EXPECT_EQ(zone.OffsetAt(kSummer2009), -4 * 3600);
    ReplaceZone("Europe/Paris");
    EXPECT_EQ(zone.OffsetAt(kSummer2009), 2 * 3600);
    EXPECT_EQ(zone.OffsetAt(kSummer2009), 2 * 3600);
}

// ":/path" names the same file, and a zone read anew keeps TZ as the user set it.
TEST_F(LocalZoneTest, AColonBeforeThePathNamesTheSameFile) {
    WriteZone("Asia/Tokyo");
    const std::string tz = ":" + ZoneFile();
    setenv("TZ", tz.c_str(), 1);
    LocalZone zone;
    EXPECT_EQ(zone.OffsetAt(kSummer2009), 9 * 3600);
    ReplaceZone("Asia/Kolkata");
    EXPECT_EQ(zone.OffsetAt(kSummer2009), 5 * 3600 + 1800);
    EXPECT_STREQ(std::getenv("TZ"), tz.c_str());
}

TEST_F(LocalZoneTest, OffsetsOverTheWholeRangeOfTheCalendar) {
    struct Case {
        const char* tz;
        CivilDateTime utc;
        std::int64_t offset;
    };
    for (const Case& c : {
             Case{"Asia/Tokyo", {1700, 1, 1, 0, 0, 0}, 9 * 3600 + 18 * 60 + 59},  // local mean time
             Case{"Asia/Tokyo", {2299, 12, 31, 12, 0, 0}, 9 * 3600},
             Case{"America/New_York", {2299, 7, 1, 12, 0, 0}, -4 * 3600},  // the rule beyond the table
             Case{"America/New_York", {2300, 12, 31, 12, 0, 0}, -5 * 3600},
             Case{"JST-9", {2009, 7, 1, 12, 0, 0}, 9 * 3600},  // a rule, no file
             Case{"", {2009, 7, 1, 12, 0, 0}, 0},
         }) {
        setenv("TZ", c.tz, 1);
        LocalZone zone;
        EXPECT_EQ(zone.OffsetAt(SecondsFromCivil(c.utc)), c.offset) << c.tz << " " << c.utc.year;
    }
}

}  // namespace
}  // namespace orvane
