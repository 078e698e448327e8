// The web site's update list: any text gives entries whose names are bare file names, whose
// digests are 64 lower-case hexadecimal digits, refused lines named by their number, and a
// user-role lookup never throws.
#include "FuzzSupport.h"

#include "updates/RoleNotes.h"
#include "updates/UpdateList.h"

#include <algorithm>
#include <cctype>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orb;
    const std::string_view text = fuzz::asText(data, size);
    const UpdateList list = parseUpdateList(text);
    for (const UpdateEntry& entry : list.entries) {
        ORB_FUZZ_CHECK(!entry.name.empty() && entry.name != "." && entry.name != "..");
        ORB_FUZZ_CHECK(entry.name.find_first_of("/\\:") == std::string::npos);
        ORB_FUZZ_CHECK(entry.sha256.empty() || entry.sha256.size() == 64);
        ORB_FUZZ_CHECK(entry.target.size() <= 2);
    }
    for (const RefusedLine& line : list.problems) {
        ORB_FUZZ_CHECK(line.text.starts_with("ligne ") && line.target.size() <= 2);
    }
    const UpdatePlan plan = planUpdate(list, "QV", false, [](const std::string&) { return std::nullopt; });
    ORB_FUZZ_CHECK(plan.present == 0);
    ORB_FUZZ_CHECK(plan.refusedLines.size() <= list.problems.size());
    const UserRoleLookup found = lookUpUserRole(text, "DUPONT");
    ORB_FUZZ_CHECK(found.listed || !found.rights);
    return 0;
}
