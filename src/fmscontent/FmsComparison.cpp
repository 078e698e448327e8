/*
 * Turns two FMS category lists into a text report and the indexes of the first list's changed
 * categories. compareFmsLists pairs the categories and hands each pair to one ReportWriter, which
 * appends to a single text. The writer remembers the headings written, the last caption and the
 * last deleted code from block to block, so the order of the block calls shapes the report.
 */
#include "fmscontent/FmsComparison.h"

#include "common/DataFiles.h"

#include <set>

namespace orb {
namespace {

std::string withoutIni(std::string name) {
    for (std::size_t at = name.find(".ini"); at != std::string::npos; at = name.find(".ini", at)) {
        name.erase(at, 4);
    }
    return name;
}

// The mark after each code keeps {"AB", "C"} (AB|C|) apart from {"A", "BC"} (A|BC|).
std::string joined(const std::vector<std::string>& codes) {
    std::string text;
    for (const std::string& code : codes) {
        text += code + "|";
    }
    return text;
}

class ReportWriter {
  public:
    explicit ReportWriter(const FmsComparisonOptions& options) : options_(options) {}

    // Writes the block of one category; true when it changed.
    bool block(const std::string& key, const std::vector<std::string>& first, const std::vector<std::string>& second) {
        bool changed = false;
        // This heading comes with the first AMM key met, even when that category has no
        // difference, so it stands before the test below.
        if (key.rfind("AMM", 0) == 0 && !ammWritten_) {
            text += "  AMM...\r\n";
            ammWritten_ = true;
        }
        // The joined texts also differ when only the order or a repeat of codes does; the category
        // then counts as changed, yet the loops below find no code to delete or add.
        if (key.rfind("773", 0) != 0 && joined(first) != joined(second)) {
            changed = true;
            heading(key);
            const std::set<std::string> inFirst(first.begin(), first.end());
            const std::set<std::string> inSecond(second.begin(), second.end());
            const std::string caption = fmsCategoryCaption(key, options_.captions);
            for (const std::string& code : first) {
                if (!inSecond.count(code)) {
                    // A caption goes out only when it differs from the last one written, so
                    // neighbouring categories with the same caption share one caption line.
                    const std::string captionLine = caption != caption_ ? caption + "\r\n" : std::string();
                    // The same code deleted twice running under one caption gives one line.
                    if (!(code == deleted_ && captionLine.empty())) {
                        text += captionLine + (options_.french ? "Supprimer " : "Delete ") + code + namePart(code) + "\r\n";
                    }
                    caption_ = caption;
                    deleted_ = code;
                }
            }
            for (const std::string& code : second) {
                if (!inFirst.count(code)) {
                    const std::string captionLine = caption != caption_ ? caption + "\r\n" : std::string();
                    text += captionLine + (options_.french ? "Ajouter " : "Add ") + code + namePart(code) + "\r\n";
                    caption_ = caption;
                }
            }
        }
        // Ends the block with a blank line unless the text has one already, so unchanged
        // categories add nothing after it.
        if (!text.empty() && (text.size() < 4 || text.compare(text.size() - 4, 4, "\r\n\r\n") != 0)) {
            text += "\r\n";
        }
        return changed;
    }

    std::string text;

  private:
    void heading(const std::string& key) {
        // Only the first changed key starting with 3 takes this branch; a later one, such as
        // 380-All after 340-All, goes on to the fleet test and can bring the Honeywell heading.
        if (!geWritten_ && !key.empty() && key.front() == '3') {
            text += "GE side\r\n";
            geWritten_ = true;
            return;
        }
        if (!honeywellWritten_) {
            for (const char* fleet : {"772", "773", "787", "380", "350"}) {
                if (key.find(fleet) != std::string::npos) {
                    text += "Honeywell side\r\n";
                    honeywellWritten_ = true;
                    return;
                }
            }
        }
    }
    std::string namePart(const std::string& code) const {
        return options_.nameOf ? " (" + options_.nameOf(code) + ")" : std::string();
    }

    const FmsComparisonOptions& options_;
    bool ammWritten_ = false;
    bool geWritten_ = false;
    bool honeywellWritten_ = false;
    std::string caption_;
    std::string deleted_;
};

const FmsCategory* findByKey(const FmsLists& lists, const std::string& key) {
    for (const FmsCategory& category : lists.categories) {
        if (equalsIgnoreCase(category.key, key)) {
            return &category;
        }
    }
    return nullptr;
}

} // namespace

FmsComparison compareFmsLists(const FmsLists& first, const std::string& firstName, const FmsLists& second,
                              const std::string& secondName, const FmsComparisonOptions& options) {
    ReportWriter writer(options);
    writer.text = withoutIni(secondName) + " versus " + withoutIni(firstName) + "\r\n\r\n";
    FmsComparison result;
    static const std::vector<std::string> none;
    for (std::size_t i = 0; i < first.categories.size(); ++i) {
        const FmsCategory& category = first.categories[i];
        const FmsCategory* other = findByKey(second, category.key);
        if (writer.block(category.key, category.codes, other ? other->codes : none)) {
            result.changedFirst.push_back(static_cast<int>(i));
        }
    }
    for (const FmsCategory& category : second.categories) {
        // The address test lets a key repeated in the second list through once, at its first
        // category.
        if (!findByKey(first, category.key) && &category == findByKey(second, category.key)) {
            writer.block(category.key, none, category.codes);
        }
    }
    result.report = std::move(writer.text);
    return result;
}

} // namespace orb
