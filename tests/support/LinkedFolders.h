#pragma once
// The names a folder can be given by through real symbolic links, and a namesake folder where a
// reading of the text alone would lead.
//
// For a folder <parent>/<name>, a fresh root holds the link "lnk" to the folder and an empty
// folder <root>/<name>, the namesake. The system takes "<root>/lnk/../<name>" step by step:
// "lnk" is the folder, ".." its parent, so the name reaches the folder itself; its text, with
// "lnk/.." crossed out, reads <root>/<name>, the namesake.
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace orb::test {

// The current folder changed for a scope, then put back (relative names are read from it).
class CurrentFolder {
  public:
    explicit CurrentFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolder() {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
    }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

  private:
    std::filesystem::path previous_;
};

class LinkedFolders {
  public:
    explicit LinkedFolders(std::filesystem::path folder) : folder_(std::move(folder)) {
        namesake_ = root_.path() / folder_.filename();
        std::filesystem::create_directories(namesake_);
        std::filesystem::create_directory_symlink(folder_, root_.path() / "lnk");
    }

    // One name of the folder; a relative one is read from root() (CurrentFolder).
    struct Name {
        std::string form; // how it is written, for the test's messages
        std::filesystem::path path;
    };

    // The folder named through a link followed by "..", through a link alone, by a relative path
    // with ".." after a link, and with a separator at its end.
    std::vector<Name> names() const {
        const std::string name = folder_.filename().string();
        return {
            {"a link followed by \"..\"", root_.path() / "lnk" / ".." / name},
            {"a link alone", root_.path() / "lnk"},
            {"a relative path with \"..\"", std::filesystem::path("lnk") / ".." / name},
            {"a separator at its end", folder_ / ""},
        };
    }

    // Writes `bytes` to `name` in the namesake (another data set where the text leads).
    std::filesystem::path writeInNamesake(const std::string& name, std::string_view bytes) const {
        const std::filesystem::path file = namesake_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    const std::filesystem::path& folder() const { return folder_; }
    // Where the text of "<root>/lnk/../<name>" reads, not the folder.
    const std::filesystem::path& namesake() const { return namesake_; }
    const std::filesystem::path& root() const { return root_.path(); }

  private:
    TempDir root_;
    std::filesystem::path folder_;
    std::filesystem::path namesake_;
};

} // namespace orb::test
