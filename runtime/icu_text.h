// ICU's UTF-16 strings as the UTF-8 std::string the rest of the program uses.
#pragma once

#include <string>

#include <unicode/unistr.h>

namespace orvane {

inline std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace orvane
