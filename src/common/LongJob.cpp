/*
 * Records the address of each LongJob as it is constructed and hands out a copy of the list sorted
 * by name.
 */
#include "common/LongJob.h"

#include <algorithm>

namespace orb {
namespace {

// Built on the first call, so constructors in other source files can use it whatever the
// initialisation order.
std::vector<const LongJob*>& registry() {
    static std::vector<const LongJob*> jobs; // filled during static initialisation, never after
    return jobs;
}

} // namespace

LongJob::LongJob(const char* name) : name_(name) { registry().push_back(this); }

std::string LongJob::busyMessage() const { return std::string(name_) + " est déjà en cours."; }

std::vector<const LongJob*> longJobs() {
    std::vector<const LongJob*> jobs = registry();
    std::sort(jobs.begin(), jobs.end(), [](const LongJob* a, const LongJob* b) { return a->name() < b->name(); });
    return jobs;
}

} // namespace orb
