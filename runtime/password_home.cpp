#include "runtime/password_home.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace orvane {

std::string PasswordHomeFolder() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return {};
    // A relative home would follow the working folder.
    const std::string home = entry.pw_dir != nullptr ? entry.pw_dir : "";
    return home.starts_with('/') ? home : std::string();
}

}  // namespace orvane
