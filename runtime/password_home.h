// The home folder the password database gives this user.
#pragma once

#include <string>

namespace orvane {

// Whatever the environment says; empty when the database gives none or a relative one.
std::string PasswordHomeFolder();

}  // namespace orvane
