/*
 * Answers registry calls about processor load from memory and a sampler, with Windows error codes.
 * RegOpenKeyA matches one of three paths and records a new handle in open_, RegQueryValueExA looks
 * the handle up there and has ReadValue produce the number, and RegCloseKey removes the entry. All
 * handles share one sampler and one started flag, so StatData reads 0 until a value has been read
 * under StartStat, and closing a key does not stop the statistic.
 */
#include "platform/dyn_data_registry.h"

#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

namespace orvane {
namespace {

// Registry names compare without regard to ASCII case, as on Windows.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

DynDataRegistry::DynDataRegistry(CpuLoadSampler sampler) : sampler_(std::move(sampler)) {}

LONG DynDataRegistry::RegOpenKeyA(HKEY key, const char* subKey, HKEY* result) {
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    *result = 0;
    // The opened keys have no subkeys: a path below an open handle is not found, and any other
    // handle is invalid.
    if (key != HKEY_DYN_DATA) return open_.contains(key) ? ERROR_FILE_NOT_FOUND : ERROR_INVALID_HANDLE;
    if (subKey == nullptr) return ERROR_FILE_NOT_FOUND;

    std::optional<Key> found;
    if (SameName(subKey, "PerfStats\\StartSrv")) found = Key::StartSrv;
    if (SameName(subKey, "PerfStats\\StartStat")) found = Key::StartStat;
    if (SameName(subKey, "PerfStats\\StatData")) found = Key::StatData;
    if (!found) return ERROR_FILE_NOT_FOUND;

    // Handles count up from 1, skipping 0 and any still open, so none is ever handed out twice.
    do {
        // The step is made in unsigned arithmetic, so that after the largest positive handle it
        // goes on into the negative ones instead of overflowing a signed integer.
        lastHandle_ = static_cast<HKEY>(static_cast<std::uint32_t>(lastHandle_) + 1u);
    } while (lastHandle_ == 0 || lastHandle_ == HKEY_DYN_DATA || open_.contains(lastHandle_));
    open_.emplace(lastHandle_, *found);
    *result = lastHandle_;
    return ERROR_SUCCESS;
}

LONG DynDataRegistry::RegQueryValueExA(HKEY key, const char* valueName, DWORD* reserved, DWORD* type,
                                       BYTE* data, DWORD* dataSize) {
    const auto opened = open_.find(key);
    if (opened == open_.end()) return ERROR_INVALID_HANDLE;
    if (reserved != nullptr || data == nullptr || dataSize == nullptr) return ERROR_INVALID_PARAMETER;

    const Key where = opened->second;
    const std::string_view wanted = where == Key::StartSrv ? "KERNEL" : "KERNEL\\CPUUsage";
    if (valueName == nullptr || !SameName(valueName, wanted)) return ERROR_FILE_NOT_FOUND;

    // Every value here is one 32-bit number.
    constexpr DWORD kValueSize = sizeof(DWORD);
    // Takes the caller's room and leaves the needed size in its place, also on failure: a caller
    // with room for 2 bytes gets ERROR_MORE_DATA and finds 4 in *dataSize.
    const DWORD room = std::exchange(*dataSize, kValueSize);
    if (room < kValueSize) return ERROR_MORE_DATA;

    if (type != nullptr) *type = REG_BINARY;
    // Read only after every check has passed, because reading can take a sample: a call that fails
    // leaves the base of the next reading where it was.
    const DWORD value = ReadValue(where);
    // Copied as bytes, since the caller's buffer need not be aligned for a DWORD.
    std::memcpy(data, &value, kValueSize);
    return ERROR_SUCCESS;
}

LONG DynDataRegistry::RegCloseKey(HKEY key) {
    return open_.erase(key) == 1 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

DWORD DynDataRegistry::ReadValue(Key key) {
    switch (key) {
    case Key::StartSrv:
        return 0;
    case Key::StartStat:
        // The first sample is the base the first reading is measured from.
        sampler_.Sample();
        statisticStarted_ = true;
        return 0;
    // Before the start this gives 0 without touching the sampler.
    case Key::StatData:
        return statisticStarted_ ? static_cast<DWORD>(sampler_.Sample()) : 0;
    }
    return 0;
}

}  // namespace orvane
