#pragma once
// A temporary folder of one benchmark run's own (mkdtemp under the system's temporary folder), so
// that two runs at once never share or remove each other's files. A run that cannot make one
// stops at once, with the reason.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace orb::bench {

// A new, empty folder named `stem` and six random characters.
inline std::filesystem::path makeTempFolder(const char* stem) {
    std::string name = (std::filesystem::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
    if (::mkdtemp(name.data()) == nullptr) {
        std::perror("no temporary folder");
        std::exit(1);
    }
    return name;
}

// makeTempFolder's folder, removed with everything in it when this goes.
class TempFolder {
  public:
    explicit TempFolder(const char* stem) : path_(makeTempFolder(stem)) {}
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

} // namespace orb::bench
