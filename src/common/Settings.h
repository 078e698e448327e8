#pragma once
// The user's settings: text values by section and key, both compared without regard to case
// ("Data" and "data" are one section, "AltF3" and "ALtF3" one key). The storage is the
// platform's; core code reads and writes through this interface.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orb {

class Settings {
public:
    virtual ~Settings() = default;

    // The stored text, nullopt when the key is absent.
    virtual std::optional<std::string> value(std::string_view section, std::string_view key) const = 0;
    virtual void setValue(std::string_view section, std::string_view key, std::string_view text) = 0;

    // The stored text, or `fallback` when the key is absent.
    std::string read(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
    // The stored whole number (a check-box state); `fallback` when the key is absent or its text
    // is not a whole number.
    int readInt(std::string_view section, std::string_view key, int fallback) const;
    void save(std::string_view section, std::string_view key, std::string_view text) { setValue(section, key, text); }
    void saveInt(std::string_view section, std::string_view key, int number);

    // The one spelling under which a section or key is stored: ASCII lower case.
    static std::string normalise(std::string_view name);
};

// Settings kept in memory (tests, and runs that must not touch the user's settings).
class MemorySettings final : public Settings {
public:
    std::optional<std::string> value(std::string_view section, std::string_view key) const override;
    void setValue(std::string_view section, std::string_view key, std::string_view text) override;
    const std::map<std::string, std::string>& values() const { return values_; }

private:
    std::map<std::string, std::string> values_; // "section/key" -> text
};

} // namespace orb
