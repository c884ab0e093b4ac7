// SPDX-License-Identifier: GPL-3.0-or-later
// The help document cut into its pages.
#include "support/printers.h"
#include "ui/help/helppages.h"

#include <gtest/gtest.h>

namespace {

TEST(HelpPages, EachHeadingWithAnAnchorOpensAPageThatKeepsTheDocumentsHeadAndEnd)
{
    const struct
    {
        const char* what;
        QByteArray html;
        QList<HelpPage> pages;
    } cases[] = {
        {"a contents page and two sections, parted by rules",
         "<html><head><title>T</title></head><body class=\"x\">\n"
         "<h1><a name=\"contents\">Help</a></h1><p><a href=\"#one\">One</a></p>\n<hr>\n"
         "<H2 id=\"h\"><A NAME='one'>One</A></H2><p id=\"inner\">1</p>\n<hr/>\n"
         "<h2><a name=two>Two</a></h2><p><a name=\"low\"></a>2</p>\n"
         "</body>\n</html>\n",
         {{"contents",
           "<html><head><title>T</title></head><body class=\"x\">\n"
           "<h1><a name=\"contents\">Help</a></h1><p><a href=\"#one\">One</a></p></body>\n"
           "</html>\n",
           {"contents"}},
          {"one",
           "<html><head><title>T</title></head><body class=\"x\">"
           "<H2 id=\"h\"><A NAME='one'>One</A></H2><p id=\"inner\">1</p></body>\n</html>\n",
           {"one", "h", "inner"}},
          {"two",
           "<html><head><title>T</title></head><body class=\"x\">"
           "<h2><a name=two>Two</a></h2><p><a name=\"low\"></a>2</p>\n</body>\n</html>\n",
           {"two", "low"}}}},
        {"what stands before the first heading, and no body",
         "<p>Intro</p><h1><a name=\"contents\">C</a></h1><h2><a name=\"end\">E</a></h2>",
         {{"contents", "<p>Intro</p><h1><a name=\"contents\">C</a></h1>", {"contents"}},
          {"end", "<h2><a name=\"end\">E</a></h2>", {"end"}}}},
        {"a heading's anchor again, which opens no second page",
         "<h1><a name=\"a\">A</a></h1><h2><a name=\"a\">A again</a></h2>",
         {{"a", "<h1><a name=\"a\">A</a></h1><h2><a name=\"a\">A again</a></h2>", {"a"}}}},
        {"attributes quoted either way or not at all, and one whose name ends in \"name\"",
         "<h1 class=x><a data-name='no' name = \"yes\">Y</a></h1><p><span id=s>s</span></p>",
         {{"yes",
           "<h1 class=x><a data-name='no' name = \"yes\">Y</a></h1><p><span id=s>s</span></p>",
           {"yes", "s"}}}},
        {"no heading with an anchor: one page of it all",
         "<body><h1>Plain</h1><p>text</p></body>",
         {{"", "<body><h1>Plain</h1><p>text</p></body>", {""}}}},
        {"nothing", "", {{"", "", {""}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QList<HelpPage> pages = helpPages(c.html);
        ASSERT_EQ(pages.size(), c.pages.size());
        for (qsizetype i = 0; i < pages.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(pages[i].name, c.pages[i].name);
            EXPECT_EQ(pages[i].html, c.pages[i].html);
            EXPECT_EQ(pages[i].anchors, c.pages[i].anchors);
        }
    }
}

} // namespace
