#include "platform/dyn_data_registry.h"

#include "tests/probes/scripted_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace orvane {
namespace {

// Marks bytes that no query has written. The expected reading 25 contains no such byte, so a write
// shows.
constexpr BYTE kUntouched = 0xAA;

class DynDataRegistryTest : public testing::Test {
protected:
    // Each script entry is one text of statistics, and nullopt stands for a read that fails. With
    // the default pair the first reading after the start is 25.
    explicit DynDataRegistryTest(std::vector<std::optional<std::string>> procStat = {kBase, kQuarterBusy})
        : registry(CpuLoadSampler(Script(std::move(procStat)))) {
        registry.RegOpenKeyA(HKEY_DYN_DATA, "PerfStats\\StartSrv", &startSrv);
        registry.RegOpenKeyA(HKEY_DYN_DATA, "PerfStats\\StartStat", &startStat);
        registry.RegOpenKeyA(HKEY_DYN_DATA, "PerfStats\\StatData", &statData);
        buffer.fill(kUntouched);
    }

    // Queries into the front of a guarded buffer with the room given.
    LONG Query(HKEY key, const char* value, DWORD& size) {
        // On entry size is the room offered, on return what the registry left there, so callers
        // can check both.
        DWORD type = 0;
        return registry.RegQueryValueExA(key, value, nullptr, &type, buffer.data(), &size);
    }
    // Not a passive look: a reading also becomes the starting point of the next one, so two in a
    // row give 25 and then 0. The check is an EXPECT because gtest's ASSERT macros cannot be used
    // in a function that returns a value.
    DWORD Reading() {
        DWORD size = sizeof(DWORD);
        EXPECT_EQ(Query(statData, "KERNEL\\CPUUsage", size), ERROR_SUCCESS);
        DWORD value = 0;
        std::memcpy(&value, buffer.data(), sizeof value);
        return value;
    }
    // The query itself starts the statistic; the value it returns is ignored. It overwrites the
    // front of the buffer.
    void StartStatistic() {
        DWORD size = sizeof(DWORD);
        ASSERT_EQ(Query(startStat, "KERNEL\\CPUUsage", size), ERROR_SUCCESS);
    }

    DynDataRegistry registry;
    HKEY startSrv = 0, startStat = 0, statData = 0;
    // Four bytes take the value, and the other twelve are the guard behind it.
    std::array<BYTE, 16> buffer{};
};

TEST_F(DynDataRegistryTest, ThePerfStatsKeysOpenWithDistinctHandles) {
    EXPECT_NE(startSrv, 0);
    EXPECT_NE(startStat, 0);
    EXPECT_NE(statData, 0);
    EXPECT_NE(startSrv, startStat);
    EXPECT_NE(startStat, statData);
    EXPECT_NE(startSrv, statData);
    HKEY again = 0;
    EXPECT_EQ(registry.RegOpenKeyA(HKEY_DYN_DATA, "perfstats\\statdata", &again), ERROR_SUCCESS)
        << "registry names ignore case";
}

// The last two cases separate the errors: a good path under handle 0 is an invalid handle, while
// the same path under an open key is merely not found, as it is not looked up from the root.
TEST_F(DynDataRegistryTest, OtherKeysFailAndLeaveAZeroHandle) {
    struct Case {
        HKEY parent;
        const char* subKey;
        LONG result;
    };
    for (const Case c : {Case{HKEY_DYN_DATA, "PerfStats", ERROR_FILE_NOT_FOUND},
                         Case{HKEY_DYN_DATA, "PerfStats\\StopStat", ERROR_FILE_NOT_FOUND},
                         Case{HKEY_DYN_DATA, "PerfStats\\StatData\\KERNEL", ERROR_FILE_NOT_FOUND},
                         Case{HKEY_DYN_DATA, "", ERROR_FILE_NOT_FOUND},
                         Case{HKEY_DYN_DATA, nullptr, ERROR_FILE_NOT_FOUND},
                         Case{0, "PerfStats\\StatData", ERROR_INVALID_HANDLE},
                         Case{statData, "PerfStats\\StatData", ERROR_FILE_NOT_FOUND}}) {
        // Starts nonzero so that the zero expected below proves the failed call wrote it.
        HKEY handle = 99;
        EXPECT_EQ(registry.RegOpenKeyA(c.parent, c.subKey, &handle), c.result) << (c.subKey ? c.subKey : "(null)");
        EXPECT_EQ(handle, 0);
    }
}

// Names a key instead of holding its handle, because the table's values are built before a fixture
// has opened anything.
enum class Handle { StartSrv, StartStat, StatData, Zero };

// One query and its outcome: room is the size passed in, sizeAfter the size expected back, and
// fills tells whether the value's four bytes are written.
struct QueryCase {
    const char* name;
    Handle handle;
    const char* value;
    DWORD room;
    LONG result;
    DWORD sizeAfter;
    bool fills;
};

class DynDataRegistryQueryTest : public DynDataRegistryTest, public testing::WithParamInterface<QueryCase> {};

TEST_P(DynDataRegistryQueryTest, SizeAndFailureRules) {
    const QueryCase& c = GetParam();
    StartStatistic();
    // Starting the statistic wrote into the buffer, so the marker has to be restored before the
    // query under test.
    buffer.fill(kUntouched);
    DWORD size = c.room;
    const HKEY key = c.handle == Handle::StartSrv    ? startSrv
                     : c.handle == Handle::StartStat ? startStat
                     : c.handle == Handle::StatData  ? statData
                                                     : 0;

    EXPECT_EQ(Query(key, c.value, size), c.result);
    EXPECT_EQ(size, c.sizeAfter);
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        // With room 4096, bytes 0 to 3 may change and 4 to 15 must not; in a failing case all 16
        // must keep the marker.
        const bool written = c.fills && i < sizeof(DWORD);
        if (!written) {
            EXPECT_EQ(buffer[i], kUntouched) << "byte " << i;
        }
    }
    if (c.fills && c.handle == Handle::StatData) {
        DWORD value = 0;
        std::memcpy(&value, buffer.data(), sizeof value);
        EXPECT_EQ(value, 25u);
    }
}

// ERROR_MORE_DATA reports the needed size 4, while the other failures leave the size as passed.
// ValueOfAnotherKey offers no room and still expects ERROR_FILE_NOT_FOUND, so the name has to be
// checked before the room.
INSTANTIATE_TEST_SUITE_P(
    Table, DynDataRegistryQueryTest,
    testing::Values(
        QueryCase{"ZeroSize", Handle::StatData, "KERNEL\\CPUUsage", 0, ERROR_MORE_DATA, 4, false},
        QueryCase{"SmallSize", Handle::StatData, "KERNEL\\CPUUsage", 3, ERROR_MORE_DATA, 4, false},
        QueryCase{"ExactSize", Handle::StatData, "KERNEL\\CPUUsage", 4, ERROR_SUCCESS, 4, true},
        // The caller claims more room than the value needs: only the value's own bytes are written.
        QueryCase{"LargeSize", Handle::StatData, "KERNEL\\CPUUsage", 4096, ERROR_SUCCESS, 4, true},
        QueryCase{"StartSrvZeroSize", Handle::StartSrv, "KERNEL", 0, ERROR_MORE_DATA, 4, false},
        QueryCase{"StartSrvExactSize", Handle::StartSrv, "KERNEL", 4, ERROR_SUCCESS, 4, true},
        QueryCase{"UnknownValue", Handle::StatData, "KERNEL\\Threads", 4, ERROR_FILE_NOT_FOUND, 4, false},
        QueryCase{"ValueOfAnotherKey", Handle::StatData, "KERNEL", 0, ERROR_FILE_NOT_FOUND, 0, false},
        QueryCase{"NullValueName", Handle::StatData, nullptr, 4, ERROR_FILE_NOT_FOUND, 4, false},
        QueryCase{"HandleZero", Handle::Zero, "KERNEL\\CPUUsage", 0, ERROR_INVALID_HANDLE, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The reserved argument is the reverse of the others: it must be null, and a pointer there is
// refused.
TEST_F(DynDataRegistryTest, NullArgumentsFailWithoutEffect) {
    DWORD size = 4;
    DWORD type = 0;
    DWORD reserved = 0;
    EXPECT_EQ(registry.RegQueryValueExA(statData, "KERNEL\\CPUUsage", nullptr, &type, nullptr, &size),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(registry.RegQueryValueExA(statData, "KERNEL\\CPUUsage", nullptr, &type, buffer.data(), nullptr),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(registry.RegQueryValueExA(statData, "KERNEL\\CPUUsage", &reserved, &type, buffer.data(), &size),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(registry.RegOpenKeyA(HKEY_DYN_DATA, "PerfStats\\StatData", nullptr), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(buffer[0], kUntouched);
}

// Getting 25 afterwards shows that both the start key and the data key survived the failed close.
TEST_F(DynDataRegistryTest, ClosingHandleZeroFailsAndLeavesOpenKeysAlone) {
    EXPECT_EQ(registry.RegCloseKey(0), ERROR_INVALID_HANDLE);
    StartStatistic();
    EXPECT_EQ(Reading(), 25u);
}

TEST_F(DynDataRegistryTest, AClosedKeyCanNoLongerBeQueriedOrClosed) {
    EXPECT_EQ(registry.RegCloseKey(statData), ERROR_SUCCESS);
    EXPECT_EQ(registry.RegCloseKey(statData), ERROR_INVALID_HANDLE);
    DWORD size = 4;
    EXPECT_EQ(Query(statData, "KERNEL\\CPUUsage", size), ERROR_INVALID_HANDLE);
}

// The zero readings taken before the start do not use up the scripted load: the first one after it
// is still 25.
TEST_F(DynDataRegistryTest, ReadingsAreZeroUntilTheStatisticStarts) {
    EXPECT_EQ(Reading(), 0u);
    // Too little room fails, and a failed query starts nothing.
    DWORD size = 0;
    EXPECT_EQ(Query(startStat, "KERNEL\\CPUUsage", size), ERROR_MORE_DATA);
    EXPECT_EQ(Reading(), 0u);
    StartStatistic();
    EXPECT_EQ(Reading(), 25u);
    EXPECT_EQ(Reading(), 0u) << "measured from the previous reading, not from the start";
}

class UnreadableProcStatTest : public DynDataRegistryTest {
protected:
    UnreadableProcStatTest() : DynDataRegistryTest({std::nullopt}) {}
};

// Unreadable statistics are not an error to the caller: starting and reading both return
// ERROR_SUCCESS, and the value is 0.
TEST_F(UnreadableProcStatTest, ReadingsAreZero) {
    StartStatistic();
    EXPECT_EQ(Reading(), 0u);
    EXPECT_EQ(Reading(), 0u);
}

}  // namespace
}  // namespace orvane
