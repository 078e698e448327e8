#pragma once
// Passwords kept out of files and settings: the desktop's keyring, or memory for the session
// (tests, and desktops without a keyring service).
#include <map>
#include <memory>
#include <string>

namespace orb {

class Secrets {
  public:
    enum class Status { Found, Missing, Unavailable };
    struct Entry {
        Status status = Status::Unavailable;
        std::string value; // the secret when Found
    };
    virtual ~Secrets() = default;
    virtual Entry read(const std::string& key) = 0;
    // False when it could not be kept (no keyring service, refused by the user).
    virtual bool write(const std::string& key, const std::string& value) = 0;
    // False when an entry could not be removed; a missing entry is no failure.
    virtual bool remove(const std::string& key) = 0;
};

// Kept in this object only, gone with it.
class MemorySecrets final : public Secrets {
  public:
    Entry read(const std::string& key) override {
        const auto found = values_.find(key);
        return found == values_.end() ? Entry{Status::Missing, {}} : Entry{Status::Found, found->second};
    }
    bool write(const std::string& key, const std::string& value) override {
        values_[key] = value;
        return true;
    }
    bool remove(const std::string& key) override {
        values_.erase(key);
        return true;
    }

  private:
    std::map<std::string, std::string> values_;
};

// The desktop's keyring under the program's service name. Each call waits for the keyring's
// answer in a local event loop; a desktop without a keyring service answers Unavailable. Never
// falls back to a file.
std::unique_ptr<Secrets> desktopKeyring();

} // namespace orb
