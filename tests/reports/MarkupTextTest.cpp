// Escaping of the report texts: HTML keeps UTF-8, XML is ASCII with numeric references.
#include "reports/MarkupText.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(MarkupText, EscapesTheFiveMarkupCharacters) {
    struct Case {
        const char* text;
        const char* html;
        const char* xml;
    };
    const Case cases[] = {
        {"A&B", "A&amp;B", "A&amp;B"},
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"l'aéroport \"X\"", "l&#39;aéroport &quot;X&quot;", "l&apos;a&#233;roport &quot;X&quot;"},
        {"Adéquat 90°", "Adéquat 90°", "Ad&#233;quat 90&#176;"},
        {"œ – ’", "œ – ’", "&#339; &#8211; &#8217;"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(escapeHtml(c.text), c.html) << c.text;
        EXPECT_EQ(xmlEscapeAscii(c.text), c.xml) << c.text;
    }
}

TEST(MarkupText, XmlTakesStrayBytesAsWindows1252AndBlanksControls) {
    EXPECT_EQ(xmlEscapeAscii("caf\xE9"), "caf&#233;");  // a Windows-1252 byte, not UTF-8
    EXPECT_EQ(xmlEscapeAscii("\x80"), "&#8364;");       // the euro sign of the code page
    EXPECT_EQ(xmlEscapeAscii("a\x01" "b\tc"), "a b\tc"); // XML cannot hold U+0001
}

TEST(MarkupText, ReferencesLeaveMarkupAlone) {
    EXPECT_EQ(asciiWithReferences("<a b='é'>&#233;</a>"), "<a b='&#233;'>&#233;</a>");
}

} // namespace
} // namespace orb
