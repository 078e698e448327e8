#pragma once
// The FMS content file ZQ<cycle>.ini parsed once: which aerodromes each coding category holds.
// Every coverage lookup of the program reads the file named by the session's FMS content path
// through fmsContentAt, which parses it again only when its path, size or date changes.
#include "common/IniFile.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace orb {

class FmsContent {
  public:
    FmsContent() = default;
    // `text` is the file decoded to UTF-8.
    explicit FmsContent(std::string_view text) : profile_(IniProfile::parse(text)) {}

    // True when the profile lookup of `code` in the section `category` gives exactly "1"
    // (names without regard to case, first section of a name and first entry of a code only).
    bool isCoded(std::string_view category, std::string_view code) const {
        const std::string* value = profile_.find(category, code);
        return value && *value == "1";
    }
    // The value written for `code` in `category` as the profile lookup reads it; empty when absent.
    const std::string& value(std::string_view category, std::string_view code) const {
        static const std::string kNone;
        const std::string* found = profile_.find(category, code);
        return found ? *found : kNone;
    }
    const IniProfile& profile() const { return profile_; }

  private:
    IniProfile profile_;
};

// The content of the file at `file` (found without regard to the case of its name); an empty
// content when the path is empty or the file is missing or unreadable. The reference stays valid
// until the next call.
const FmsContent& fmsContentAt(const std::filesystem::path& file);
// The same content, kept alive by the pointer returned (never null).
std::shared_ptr<const FmsContent> sharedFmsContentAt(const std::filesystem::path& file);
// Starts reading that file on a thread of its own: the next call above takes what it read.
void readFmsContentAhead(const std::filesystem::path& file);

// Forgets the parsed file, so that the next lookup reads it again (after a save).
void forgetFmsContent();

} // namespace orb
