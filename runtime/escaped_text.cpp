/*
 * Rewrites text as one printable line, one character at a time. Utf8CharLength decides whether the
 * next bytes form a character; Escaped then copies it, or writes an escape when it is a control
 * character, a backslash or a malformed byte.
 */
#include "runtime/escaped_text.h"

#include <cstdio>

namespace orvane {
namespace {

// The length of the well-formed UTF-8 character at the start of `text`, or 0.
std::size_t Utf8CharLength(std::string_view text) {
    // Reads past the end give 0, which is no continuation byte, so a character cut off by the end
    // of the text is rejected without separate length checks.
    const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const unsigned lead = byte(0);
    std::size_t length = 0;
    unsigned low = 0x80;  // the bounds of the second byte, narrower after some leads
    unsigned high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

std::string HexEscape(const char* prefix, unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "%s%02x", prefix, value);
    return text;
}

}  // namespace

std::string Escaped(std::string_view text) {
    std::string escaped;
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text[0]);
        const std::size_t length = Utf8CharLength(text);
        if (length == 0) {
            escaped += HexEscape("\\x", c);
            // One byte is dropped, not a guessed length, so a good character right after a bad
            // byte is kept: E2 41 gives "\xe2A".
            text.remove_prefix(1);
            continue;
        }
        if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\t') {
            escaped += "\\t";
        } else if (c == '\r') {
            escaped += "\\r";
        } else if (c == '\\') {
            // Doubled so that a typed backslash and n stay distinct from the escape for a line
            // break.
            escaped += "\\\\";
        } else if (c < 0x20 || c == 0x7F) {
            escaped += HexEscape("\\x", c);
        } else if (c == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0) {
            // After lead C2 the second byte equals the code point: C2 85 is U+0085.
            escaped += HexEscape("\\u00", static_cast<unsigned char>(text[1]));  // C1 controls
        } else {
            escaped += text.substr(0, length);
        }
        text.remove_prefix(length);
    }
    return escaped;
}

}  // namespace orvane
