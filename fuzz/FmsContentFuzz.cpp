// The FMS content file (ZQ<cycle>.ini): any bytes give categories as the editor loads them and a
// content the coverage lookups read; a code listed as coded in a category reads coded there, and
// the editor's text read again gives the same lists.
#include "FuzzSupport.h"

#include "common/TextFile.h"
#include "fmscontent/FmsContent.h"
#include "fmscontent/FmsLists.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orb;
    if (size > 64 * 1024) {
        return 0;
    }
    const std::string text = decodeTextFile(fuzz::asText(data, size));
    const FmsLists lists = loadFmsLists(text);
    const FmsContent content(text);
    for (const FmsCategory& category : lists.categories) {
        for (std::size_t i = 0; i < category.codes.size() && i < 16; ++i) {
            if (!category.shadowed) {
                ORB_FUZZ_CHECK(content.isCoded(category.key, category.codes[i]));
            }
        }
    }
    fmsCategoryTypes(lists.categories);
    const FmsLists again = loadFmsLists(writeFmsLists(lists));
    ORB_FUZZ_CHECK(again.categories.size() == lists.categories.size());
    for (std::size_t i = 0; i < again.categories.size(); ++i) {
        ORB_FUZZ_CHECK(again.categories[i].key == lists.categories[i].key);
        ORB_FUZZ_CHECK(again.categories[i].codes == lists.categories[i].codes);
    }
    return 0;
}
