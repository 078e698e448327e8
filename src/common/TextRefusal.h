#pragma once
// What the text reader reads of bytes that are no plain text (not for the readers): UTF-16, by its
// mark or by its shape, as its characters in UTF-8; NUL bytes and UTF-16 units that make no
// character dropped; and bytes with no character left once they are dropped refused (no text).
// Plain bytes are read as they are: each door finds a NUL in the pass it makes anyway, and only
// then asks for the bytes reworked.
#include "common/TextByteScan.h"
#include "common/TextFile.h"
#include "common/TextUtf16.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace orb::textscan {

// Bytes reworked for the line rule, and what it took (the LineEncodings fields of the same names).
struct ReworkedBytes {
    std::string bytes; // a UTF-16 file's characters after the UTF-8 mark, or the bytes without NULs
    bool utf16WithoutMark = false;
    bool nulBytesDropped = false;
    bool brokenUtf16 = false;
    bool refused = false; // no character left: `bytes` is empty
    // Sets the fields of `encodings` that say these findings.
    void sayInto(LineEncodings& encodings) const;
};

// The bytes the line rule reads instead of `bytes`: after a UTF-16 mark, its characters; bytes
// holding a NUL that are UTF-16 by their shape (utf16ShapeOf), their characters; then every NUL
// byte dropped. Refused when a NUL byte or a broken unit was dropped and nothing but blanks and
// line ends is left. nullopt when the bytes are read as they are: no UTF-16 mark, no NUL.
std::optional<ReworkedBytes> reworkedBytes(std::string_view bytes);

// A file's bytes as the line rule reads them, for the doors that decode bytes whole: reworked
// (kept here) when they start with a UTF-16 mark or, with `lookForNul`, hold a NUL (a memchr
// pass), else as they are; the UTF-8 mark in front left out, and whether there was one. Without
// `lookForNul`, a NUL is the caller's to find, in a pass of its own.
class RuleBytes {
  public:
    explicit RuleBytes(std::string_view bytes, bool lookForNul = true) {
        if (hasUtf16Mark(bytes) || (lookForNul && std::memchr(bytes.data(), '\0', bytes.size()) != nullptr)) {
            reworked_ = reworkedBytes(bytes);
            bytes = reworked_->bytes;
        }
        all_ = bytes;
        mark_ = bytes.starts_with(kUtf8Bom);
        in_ = mark_ ? bytes.substr(kUtf8Bom.size()) : bytes;
    }
    RuleBytes(const RuleBytes&) = delete;
    RuleBytes& operator=(const RuleBytes&) = delete;

    std::string_view all() const { return all_; } // the mark included
    std::string_view in() const { return in_; }
    bool mark() const { return mark_; }
    bool refused() const { return reworked_ && reworked_->refused; }
    // Sets the fields of `encodings` that say how the bytes were reworked; none when they were not.
    void sayInto(LineEncodings& encodings) const {
        if (reworked_) {
            reworked_->sayInto(encodings);
        }
    }

  private:
    std::optional<ReworkedBytes> reworked_;
    std::string_view all_;
    std::string_view in_;
    bool mark_ = false;
};

} // namespace orb::textscan
