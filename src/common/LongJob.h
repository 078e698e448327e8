#pragma once
// The long jobs of the program: every job that lets the window's events run, or works on other
// threads, while it runs. Each is declared once, at namespace scope beside its code, by the French
// name the user reads when a second start is refused ("La synthèse des terrains est déjà en
// cours."); the declaration lists it, so one test can find every job and drive it.
#include <string>
#include <string_view>
#include <vector>

namespace orb {

class LongJob {
  public:
    // `name` is a French noun phrase with its article, capitalised as the subject of a sentence
    // ("La synthèse des terrains"); a literal, which outlives the program.
    explicit LongJob(const char* name);
    LongJob(const LongJob&) = delete;
    LongJob& operator=(const LongJob&) = delete;

    std::string_view name() const { return name_; }
    // "<name> est déjà en cours."
    std::string busyMessage() const;

  private:
    const char* name_;
};

// Every long job the program declares, by name.
std::vector<const LongJob*> longJobs();

} // namespace orb
