#include "worklog/EntryText.h"

#include <gtest/gtest.h>

struct TransformCase {
    const char *text;     // as the memo holds it, lines ending in CR LF
    const char *stored;   // encode(text)
    const char *expanded; // expand(stored)
    const char *flat;     // flatten(stored)
};

void PrintTo(const TransformCase &c, std::ostream *os) {
    // Line breaks shown as escapes keep the case on one line.
    *os << "memo \""
        << QString::fromUtf8(c.text)
               .replace(QLatin1Char('\r'), QLatin1String("\\r"))
               .replace(QLatin1Char('\n'), QLatin1String("\\n"))
               .toStdString()
        << '"';
}

class EntryTextTest : public testing::TestWithParam<TransformCase> {};

TEST_P(EntryTextTest, EncodesExpandsAndFlattens) {
    const TransformCase &c = GetParam();
    const QString stored = EntryText::encode(QString::fromUtf8(c.text));
    EXPECT_EQ(stored, QString::fromUtf8(c.stored));
    EXPECT_EQ(EntryText::expand(stored), QString::fromUtf8(c.expanded));
    EXPECT_EQ(EntryText::flatten(stored), QString::fromUtf8(c.flat));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EntryTextTest,
    testing::Values(TransformCase{"one\r\ntwo", "one\\rtwo", "one\r\ntwo", "one two"},
                    TransformCase{"a\r\nb\r\nc", "a\\rb\\rc", "a\r\nb\r\nc", "a b c"},
                    // A trailing line break is kept as a trailing encoded break.
                    TransformCase{"done\r\n", "done\\r", "done\r\n", "done "},
                    TransformCase{"\r\n", "\\r", "\r\n", " "}, TransformCase{"", "", "", ""},
                    // A typed backslash and r reads back as a line break.
                    TransformCase{"see c:\\reports", "see c:\\reports", "see c:\r\neports",
                                  "see c: eports"},
                    // Other backslashes stay as they are.
                    TransformCase{"c:\\work\\n", "c:\\work\\n", "c:\\work\\n", "c:\\work\\n"},
                    TransformCase{"\\\\r", "\\\\r", "\\\r\n", "\\ "},
                    // Blank lines are line breaks too.
                    TransformCase{"a\r\n\r\nb", "a\\r\\rb", "a\r\n\r\nb", "a  b"},
                    // A lone CR or LF is a line break, and the character after it stays.
                    TransformCase{"a\rb", "a\\rb", "a\r\nb", "a b"},
                    TransformCase{"a\nb", "a\\rb", "a\r\nb", "a b"},
                    TransformCase{"Grüße\r\n€", "Grüße\\r€", "Grüße\r\n€", "Grüße €"}));
