/*
 * Checks, byte for byte, what TPgPrinter sends to a port when it prints a page in fast mode, along
 * with the model names and the decimal texts its sequences come from. The page tests share one
 * path: choose the model and base style, call Commence, place text and lines, print page 1 with
 * ImprimirPaginaFast, then compare what sent() returns with bytes put together by hand. Tables of
 * cases feed the parameterised tests for layout, sequence texts and names. Two further tables, of
 * model sequences and of junction characters, are walked by loops inside a single test, each
 * reusing one printer.
 */
#include "FastPrinterFixture.h"

#include "report/PgFastStyles.h"

#include <functional>

namespace {

QByteArray blanks(int count) {
    return QByteArray(count, ' ');
}

// A page with nothing on it still prints. The bytes fall into 27 64 for the page start, 27 70 27
// 53 for plain, 18 for normal pitch, 27 45 0 for underline off, and 12 for the form feed; no line
// end appears because no row was used.
TEST_F(FastPrinterFixture, AnEpsonPageStartsWithItsSequencesAndEndsWithAFormFeed) {
    m_printer.Commence();
    ASSERT_TRUE(m_printer.ImprimirPaginaFast(1));
    EXPECT_EQ(sent(), bytes({27, 64, 27, 70, 27, 53, 18, 27, 45, 0, 12}));
    EXPECT_TRUE(m_ui.messages().isEmpty());
}

// A page's contents and the lines they print on an Epson with an empty base style.
struct PageCase {
    // Becomes the suffix of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char *name;
    // Runs after Commence, so it writes on a page that is already there and empty.
    std::function<void(TPgPrinter &)> fill;
    // One entry per row from row 1, without its line end. A row runs through the column just after
    // its longest run, start plus length, which is why text at column 1 is expected with a blank
    // behind it: "c" at column 1 gives "c ". Rows holding only box characters end at the last of
    // them.
    QList<QByteArray> lines;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// case type; without it a failure would show the raw bytes of the struct.
void PrintTo(const PageCase &c, std::ostream *os) {
    *os << c.name;
}

class FastPage : public FastPrinterFixture, public testing::WithParamInterface<PageCase> {};

TEST_P(FastPage, PrintsItsLines) {
    m_printer.Commence();
    GetParam().fill(m_printer);
    ASSERT_TRUE(m_printer.ImprimirPaginaFast(1));
    // Compared as hex text, so that escape, backspace and box bytes can be read in a failure
    // message.
    EXPECT_EQ(sent().toHex(' ').toStdString(),
              epsonPage(GetParam().lines).toHex(' ').toStdString());
}

// Expected box characters are code page 437 bytes. Where a letter from a to f follows such an
// escape, the literal is split in two, because the compiler would otherwise take the letter as
// another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Pages, FastPage,
    testing::Values(
        PageCase{"SingleBox",
                 [](TPgPrinter &p) { p.Cuadro(2, 1, 6, 3, Simple); },
                 {" \xDA\xC4\xC4\xC4\xBF", " \xB3   \xB3", " \xC0\xC4\xC4\xC4\xD9"}},
        PageCase{"DoubleBox",
                 [](TPgPrinter &p) { p.Cuadro(2, 1, 6, 3, Doble); },
                 {" \xC9\xCD\xCD\xCD\xBB", " \xBA   \xBA", " \xC8\xCD\xCD\xCD\xBC"}},
        PageCase{"SingleVerticalCrossesDoubleHorizontal",
                 [](TPgPrinter &p) {
                     // Argument order differs between the two calls: a horizontal takes its two
                     // columns and then its row, a vertical its column and then its two rows. Here
                     // they cross at column 3 of row 2.
                     p.LineaHorizontal(1, 5, 2, Doble);
                     p.LineaVertical(3, 1, 3, Simple);
                 },
                 {"  \xB3", "\xCD\xCD\xD8\xCD\xCD", "  \xB3"}},
        PageCase{"DoubleVerticalEndsOnSingleHorizontal",
                 [](TPgPrinter &p) {
                     // The vertical ends on row 2, so the crossing has no stroke below it: 208
                     // (\xD0) rather than the 215 of a vertical passing through.
                     p.LineaHorizontal(1, 5, 2, Simple);
                     p.LineaVertical(3, 1, 2, Doble);
                 },
                 {"  \xBA", "\xC4\xC4\xD0\xC4\xC4"}},
        // A rule across a box meets its sides in T junctions.
        PageCase{"RuleAcrossABox",
                 [](TPgPrinter &p) {
                     // The rule is placed after the box, yet its ends at columns 1 and 5 come out
                     // as 195 and 180. A junction therefore must not depend on the vertical being
                     // added last.
                     p.Cuadro(1, 1, 5, 3, Simple);
                     p.LineaHorizontal(1, 5, 2, Simple);
                 },
                 {"\xDA\xC4\xC4\xC4\xBF", "\xC3\xC4\xC4\xC4\xB4", "\xC0\xC4\xC4\xC4\xD9"}},
        // Only a plain horizontal becomes a junction: a second vertical puts its own stroke.
        PageCase{"LaterVerticalOverwritesAJunction",
                 [](TPgPrinter &p) {
                     // The first vertical turns column 2 of row 1 into a junction. The second
                     // finds no plain horizontal there any more and leaves \xBA, as it also does
                     // over the single stroke in row 2.
                     p.LineaHorizontal(1, 3, 1, Simple);
                     p.LineaVertical(2, 1, 2, Simple);
                     p.LineaVertical(2, 1, 2, Doble);
                 },
                 {"\xC4\xBA\xC4", " \xBA"}},
        PageCase{"BoldRunBesideABoxEdge",
                 [](TPgPrinter &p) {
                     // Columns 3 to 9 are the seven blanks before the run and 14 to 19 the six
                     // after it. The bold switch comes directly before the text, and the base
                     // style is back directly after it.
                     p.LineaVertical(2, 1, 1, Simple);
                     p.LineaVertical(20, 1, 1, Simple);
                     p.setLine(10, 1, QStringLiteral("Hola"), {fntBold});
                 },
                 {" \xB3" + blanks(7) + kEpsonBold + "Hola" + kEpsonPlain + blanks(6) + "\xB3"}},
        // Box characters always print in the base style, also between two bold runs; the
        // blanks before one do not switch.
        PageCase{"BoxEdgeBetweenBoldRuns",
                 [](TPgPrinter &p) {
                     // The two blanks after "ab" go out while bold is still on; only the edge at
                     // column 5 forces the base style. After "cd", the last run, the base style
                     // returns at once, ahead of the closing blank at column 10.
                     p.setLine(1, 1, QStringLiteral("ab"), {fntBold});
                     p.LineaVertical(5, 1, 1, Simple);
                     p.setLine(8, 1, QStringLiteral("cd"), {fntBold});
                 },
                 {kEpsonBold + "ab" + blanks(2) + kEpsonPlain + "\xB3" + blanks(2) + kEpsonBold +
                  "cd" + kEpsonPlain + blanks(1)}},
        PageCase{"ItalicUnderlinedRun",
                 [](TPgPrinter &p) {
                     // A style change sends the full set and not just the difference: plain,
                     // italic, normal pitch, underline on.
                     p.setLine(1, 1, QStringLiteral("u"), {fntItalics, fntUnderline});
                 },
                 {bytes({27, 70, 27, 53, 27, 52, 18, 27, 45, 1}) + "u" + kEpsonPlain + " "}},
        // Ten narrow characters, back over them, then forward by their width in normal pitch:
        // blanks up to six cells past the start, over a box edge there too, then the rest of
        // the line.
        PageCase{"CompressedRunOnAPlainPage",
                 [](TPgPrinter &p) {
                     // The line is 1 + 10 = 11 columns long: seven blanks reach column 7, where
                     // the edge is lost, and four more finish the line.
                     p.LineaVertical(7, 1, 1, Simple);
                     p.setLine(1, 1, QStringLiteral("0123456789"), {Comprimido});
                 },
                 {kEpsonCompressed + "0123456789" + QByteArray(10, '\b') + kEpsonPlain + blanks(7) +
                  blanks(4)}},
        PageCase{"OverlappingRunPrintsAfterTheEarlierOne",
                 [](TPgPrinter &p) {
                     // Column 3 is already behind the print position, so "XY" follows directly
                     // without backing up. The eight characters then lie past column 7, the line's
                     // end, and no closing blank is added.
                     p.setLineStd(1, 1, QStringLiteral("abcdef"));
                     p.setLineStd(3, 1, QStringLiteral("XY"));
                 },
                 {"abcdefXY"}},
        // Text in the printer's code page; what it lacks, and control characters, print as ?.
        PageCase{"TextInCodePage437",
                 [](TPgPrinter &p) { p.setLineStd(1, 1, QString::fromUtf8("Año € ü\x1b\t")); },
                 {"A\xA4o ? \x81?? "}},
        // A rule of macrons prints as the page's horizontal line.
        PageCase{"MacronRuleAsALine",
                 [](TPgPrinter &p) { p.setLineStd(1, 1, QStringLiteral("a\u00AF\u00AF\u00AFb")); },
                 {"a\xC4\xC4\xC4"
                  "b "}},
        PageCase{"EmptyRowsAreBareLineEnds",
                 [](TPgPrinter &p) { p.setLineStd(1, 3, QStringLiteral("c")); },
                 {"", "", "c "}},
        // Row 0 lies above the page; a run at column 0 starts at the left edge.
        PageCase{"RowAndColumnZero",
                 [](TPgPrinter &p) {
                     // Start plus length is 0 + 1 for the second run, so the line ends at column 1
                     // and, unlike text placed at column 1, gets no blank behind it.
                     p.setLineStd(1, 0, QStringLiteral("above"));
                     p.setLineStd(0, 1, QStringLiteral("a"));
                 },
                 {"a"}},
        // Columns end at 255: a run reaching past it is cut there, one starting past it is
        // left out.
        PageCase{"ColumnsEndAt255",
                 [](TPgPrinter &p) {
                     // Only "abcdef" fits in columns 250 to 255. In row 2 the 56 characters fill
                     // 200 to 255 exactly, so the overlapping "zz", which would have to follow
                     // them, has no column left. The horizontal includes both its ends: 255 - 250
                     // + 1 = 6 cells.
                     p.setLineStd(250, 1, QStringLiteral("abcdefghij"));
                     p.setLineStd(200, 2, QString(56, u'x'));
                     p.setLineStd(230, 2, QStringLiteral("zz"));
                     p.LineaHorizontal(250, 255, 3, Simple);
                 },
                 {blanks(249) + "abcdef", blanks(199) + QByteArray(56, 'x'),
                  blanks(249) + QByteArray(6, '\xC4')}}),
    [](const testing::TestParamInfo<PageCase> &info) { return std::string(info.param.name); });

TEST_F(FastPrinterFixture, RowsPastTheLinesPerPageAreNotPrinted) {
    m_printer.Commence();
    m_printer.setLineStd(1, 64, QStringLiteral("last"));
    m_printer.setLineStd(1, 80, QStringLiteral("below"));
    // The page does keep row 80; the limit is applied when printing, not when the text is placed.
    ASSERT_EQ(m_printer.Page(1).LastRow, 80);
    ASSERT_TRUE(m_printer.ImprimirPaginaFast(1));
    // Rows 1 to 63 are empty and print as bare line ends, which puts "last" on row 64.
    QList<QByteArray> lines(63);
    lines.append("last ");
    EXPECT_EQ(sent(), epsonPage(lines));
}

// The base style is the style of every line's start and of box characters.
TEST_F(FastPrinterFixture, ABoldBaseStyleFramesTheLines) {
    m_printer.setFastFont({fntBold});
    m_printer.Commence();
    m_printer.setLineStd(1, 1, QStringLiteral("a"));
    // An empty style means plain text, not the base style, so this run has to switch bold off and
    // the blank after it has to switch bold on again.
    m_printer.setLine(3, 1, QStringLiteral("b"), {});
    ASSERT_TRUE(m_printer.ImprimirPaginaFast(1));
    EXPECT_EQ(sent(), kEpsonStart + kEpsonBold + "a " + kEpsonPlain + "b" + kEpsonBold + " \r\n\f");
}

TEST_F(FastPrinterFixture, ACompressedPageOnADeskjetSendsItsEightByteSwitch) {
    m_printer.SetModelo(HP_Deskjet);
    m_printer.setFastFont({Comprimido});
    m_printer.Commence();
    ASSERT_TRUE(m_printer.ImprimirPaginaFast(1));
    // Two sequences of five bytes sent as one, the first of the style's switches.
    const QByteArray plain = bytes({27, 40, 115, 48, 66, 27, 40, 115, 48, 83});
    const QByteArray compressedOn = bytes({27, 40, 115, 49, 54, 46, 54, 72});
    const QByteArray underlineOff = bytes({27, 38, 100, 64});
    // The compressed switch takes the place of the normal pitch one; the two are not sent
    // together.
    EXPECT_EQ(sent(), plain + compressedOn + underlineOff + '\f');
}

// The form feed is sent twice, as the page start and as the page end, even though the page is
// empty.
TEST_F(FastPrinterFixture, ALaserjetPageStartsWithAFormFeed) {
    m_printer.SetModelo(HP_Laserjet);
    m_printer.Commence();
    ASSERT_TRUE(m_printer.ImprimirPaginaFast(1));
    EXPECT_EQ(sent(), bytes({12, 27, 40,  115, 48, 66, 27, 40, 115, 48, 83,
                             27, 40, 115, 49,  48, 72, 27, 38, 100, 64, 12}));
}

struct SequenceCase {
    const char *name;
    // Decimal numbers separated by blanks, the form in which the model table below writes its
    // sequences too.
    const char *text;
    QByteArray sent;
};

void PrintTo(const SequenceCase &c, std::ostream *os) {
    *os << c.name;
}

class Sequence : public testing::TestWithParam<SequenceCase> {};

TEST_P(Sequence, SendsEachNumberAsAByte) {
    EXPECT_EQ(PgFastStyles::SendSequence(QString::fromLatin1(GetParam().text)), GetParam().sent);
}

// "1a" is dropped whole, neither read as 1 nor as hexadecimal. Numbers above 255 keep their low
// byte: 300 - 256 = 44, and 256 gives 0. A zero is a real byte to send and must not end the
// sequence.
INSTANTIATE_TEST_SUITE_P(
    Texts, Sequence,
    testing::Values(SequenceCase{"EightBytes", "27 40 115 49 54 46 54 72",
                                 bytes({27, 40, 115, 49, 54, 46, 54, 72})},
                    SequenceCase{"LeadingZeros", "27 54 00", bytes({27, 54, 0})},
                    SequenceCase{"Empty", "", {}},
                    // A part that is no number is skipped and the rest still sent.
                    SequenceCase{"NotANumber", "27 x 64 1a", bytes({27, 64})},
                    SequenceCase{"ExtraBlanks", " 27  64 ", bytes({27, 64})},
                    SequenceCase{"ModuloByte", "300 256", bytes({44, 0})}),
    [](const testing::TestParamInfo<SequenceCase> &info) { return std::string(info.param.name); });

// The position of a name is the numeric value of its TModelo, so the enum and this list have to
// keep the same order.
const QStringList kModelNames = {"CANNON F-60",   "CANNON LASER",    "EPSON FX/LX/LQ",
                                 "HP DESKJET",    "HP LASERJET",     "HP THINKJET",
                                 "IBM COLOR JET", "IBM PC GRAPHICS", "IBM PROPRINTER",
                                 "NEC 3500",      "NEC PINWRITER"};

TEST(FastModels, ListTheElevenNamesInModelOrder) {
    // The list starts with an entry in it to show that GetModelos replaces the contents; appending
    // would give twelve names.
    QStringList list{QStringLiteral("left over")};
    TPgPrinter::GetModelos(list);
    EXPECT_EQ(list, kModelNames);
    for (int model = 0; model < kModelNames.size(); ++model)
        EXPECT_EQ(TPgPrinter::GetModeloRealName(TModelo(model)), kModelNames[model]);
}

struct NameCase {
    const char *name;
    const char *modelName;
    // The model expected afterwards; NEC_3500, the one set beforehand, where the name is not
    // accepted.
    TModelo chosen;
};

void PrintTo(const NameCase &c, std::ostream *os) {
    *os << c.name;
}

class ModelName : public testing::TestWithParam<NameCase> {};

TEST_P(ModelName, SelectsOnlyOnAnExactName) {
    TPgPrinter printer;
    // No case names this model, so finding it afterwards proves that the name changed nothing.
    printer.SetModelo(NEC_3500);
    printer.SetModeloName(QString::fromLatin1(GetParam().modelName));
    EXPECT_EQ(printer.FastPrinter(), GetParam().chosen);
    // The name reported is that of the model in force, not the text that was passed in.
    EXPECT_EQ(printer.GetModeloName(), TPgPrinter::GetModeloRealName(GetParam().chosen));
}

INSTANTIATE_TEST_SUITE_P(Names, ModelName,
                         testing::Values(NameCase{"Exact", "HP LASERJET", HP_Laserjet},
                                         NameCase{"WithSlash", "EPSON FX/LX/LQ", Epson_FX},
                                         NameCase{"LowerCase", "hp laserjet", NEC_3500},
                                         NameCase{"TrailingBlank", "HP LASERJET ", NEC_3500},
                                         NameCase{"Empty", "", NEC_3500}),
                         [](const testing::TestParamInfo<NameCase> &info) {
                             return std::string(info.param.name);
                         });

// Every printer model's nine sequences as the table of models gives them, in decimal.
struct ModelSequences {
    TModelo model;
    // Rows fill these by position and all are plain strings, so two swapped entries still compile.
    // The order here is not the order of sending: pageStart, the last field, goes out first.
    const char *plain, *bold, *italic, *underlineOn, *underlineOff, *compressedOn, *compressedOff,
        *pageStart2, *pageStart;
};

const ModelSequences kModelSequences[] = {
    {Cannon_F60, "27 70 27 54 00", "27 69", "27 54 01", "27 45 01", "27 45 00", "15", "18", "", ""},
    {Cannon_Laser, "27 38", "27 79", "", "27 69", "27 82", "27 31 09", "27 31 13", "", ""},
    {Epson_FX, "27 70 27 53", "27 69", "27 52", "27 45 01", "27 45 00", "15", "18", "", "27 64"},
    {HP_Deskjet, "27 40 115 48 66 27 40 115 48 83", "27 40 115 51 66", "27 40 115 49 83",
     "27 38 100 48 68", "27 38 100 64", "27 40 115 49 54 46 54 72", "27 40 115 49 48 72", "", ""},
    {HP_Laserjet, "27 40 115 48 66 27 40 115 48 83", "27 40 115 53 66", "27 40 115 49 83",
     "27 38 100 68", "27 38 100 64", "27 40 115 49 54 46 54 72", "27 40 115 49 48 72", "", "12"},
    {HP_Thinkjet, "27 70", "27 69", "", "27 45 49", "27 45 48", "15", "18", "", ""},
    {IBM_Color_Jet, "27 72", "27 71", "", "27 45 01", "27 45 00", "15", "18", "", ""},
    {IBM_PC_Graphics, "27 70 27 55", "27 69", "27 54", "27 45 01", "27 45 00", "15", "18", "", ""},
    {IBM_Proprinter, "27 70", "27 69", "", "27 45 01", "27 45 00", "15", "18", "", ""},
    {NEC_3500, "27 72", "27 71", "", "27 45", "27 39", "15", "18", "", ""},
    {NEC_Pinwriter, "27 70 27 53", "27 69", "27 52", "27 45 01", "27 45 00", "15", "18", "", ""},
};

// Reads the table without PgFastStyles::SendSequence, so a mistake there cannot appear on both
// sides of the comparison. The numbers are read in base 10, leading zeros included: "09" is 9.
QByteArray decimalBytes(const char *text) {
    QByteArray out;
    // Empty parts have to be passed over, since toInt() turns them into 0 and a stray zero byte
    // would be expected.
    for (const QByteArray &part : QByteArray(text).split(' '))
        if (!part.isEmpty())
            out.append(char(part.toInt()));
    return out;
}

// An empty page in a base style: the page start, then the style's switches. Four styles
// between them send each of the nine sequences.
TEST_F(FastPrinterFixture, EveryModelSendsTheSequencesOfItsTableByteForByte) {
    const TFuente styles[] = {{}, {fntBold}, {fntItalics}, {Comprimido, fntUnderline}};
    // Relies on NEC_Pinwriter being the last model: a model added behind it, or a row missing from
    // the table, needs both places brought into line.
    ASSERT_EQ(std::size(kModelSequences), std::size_t(NEC_Pinwriter) + 1);
    for (const ModelSequences &m : kModelSequences) {
        for (const TFuente &style : styles) {
            SCOPED_TRACE(TPgPrinter::GetModeloRealName(m.model).toStdString() + " style " +
                         std::to_string(style.toByte()));
            // The same printer serves all 11 x 4 = 44 prints. Model and style are set before
            // Commence starts an empty page, and sent() gives just the page printed last.
            m_printer.SetModelo(m.model);
            m_printer.setFastFont(style);
            m_printer.Commence();
            ASSERT_TRUE(m_printer.ImprimirPaginaFast(1));
            // Plain comes before the other switches because it also clears bold and italic, which
            // have no off sequence of their own; sent later, it would undo them.
            QByteArray expected =
                decimalBytes(m.pageStart) + decimalBytes(m.pageStart2) + decimalBytes(m.plain);
            if (style.contains(fntBold))
                expected += decimalBytes(m.bold);
            if (style.contains(fntItalics))
                expected += decimalBytes(m.italic);
            // Pitch and underline are always stated, on or off. An Epson in compressed underline
            // gets 27 64, 27 70 27 53, 15, 27 45 1 and the form feed.
            expected += decimalBytes(style.contains(Comprimido) ? m.compressedOn : m.compressedOff);
            expected += decimalBytes(style.contains(fntUnderline) ? m.underlineOn : m.underlineOff);
            EXPECT_EQ(sent().toHex(' ').toStdString(), (expected + '\f').toHex(' ').toStdString());
        }
    }
}

// The character a vertical puts on a plain horizontal, by the horizontal's weight, where the
// row lies on the vertical, which neighbours join, and the vertical's weight.
enum class Joins { Both, LeftOnly, RightOnly, Neither };
// Top means the vertical starts on the horizontal's row and runs down from it, Bottom that it ends
// there. These values are only compared and printed, while those of Joins index the table below
// and must keep their order.
enum class Place { Top, Bottom, Middle };

struct JunctionRow {
    TLinea horizontal;
    Place place;
    // Code page 437 codes. A single horizontal joined only on its left, with a single vertical
    // starting on it, is cells[1][0] of the first row: 191, the top right corner of a box.
    quint8 cells[4][2]; // by Joins, then Simple / Doble vertical
};

// In each row the first and last pairs are equal: a horizontal with no neighbour on either side
// gets the same junction as one with both.
const JunctionRow kJunctions[] = {
    {Simple, Place::Top, {{194, 210}, {191, 183}, {218, 214}, {194, 210}}},
    {Simple, Place::Bottom, {{193, 208}, {217, 189}, {192, 211}, {193, 208}}},
    {Simple, Place::Middle, {{197, 215}, {180, 182}, {195, 199}, {197, 215}}},
    {Doble, Place::Top, {{209, 203}, {184, 187}, {213, 201}, {209, 203}}},
    {Doble, Place::Bottom, {{207, 202}, {190, 188}, {212, 200}, {207, 202}}},
    {Doble, Place::Middle, {{216, 206}, {181, 185}, {198, 204}, {216, 206}}},
};

// A horizontal on row 2 through column 3, reaching one column further left and right as the
// neighbours join, crossed at column 3 by a vertical that starts, ends or passes on row 2.
TEST_F(FastPrinterFixture, AVerticalOnAHorizontalPrintsTheJunctionOfItsCell) {
    int cells = 0;
    for (const JunctionRow &row : kJunctions) {
        for (Joins joins : {Joins::Both, Joins::LeftOnly, Joins::RightOnly, Joins::Neither}) {
            for (TLinea vertical : {Simple, Doble}) {
                SCOPED_TRACE(testing::Message()
                             << "horizontal " << row.horizontal << " place " << int(row.place)
                             << " joins " << int(joins) << " vertical " << vertical);
                const bool left = joins == Joins::Both || joins == Joins::LeftOnly;
                const bool right = joins == Joins::Both || joins == Joins::RightOnly;
                // Starts an empty page for each combination; strokes left from the one before
                // would change the neighbours and the crossing.
                m_printer.Commence();
                // With neither neighbour the horizontal is the single cell 3 to 3. The vertical
                // covers rows 2 to 3 for Top, 1 to 2 for Bottom and 1 to 3 for Middle.
                m_printer.LineaHorizontal(left ? 2 : 3, right ? 4 : 3, 2, row.horizontal);
                m_printer.LineaVertical(3, row.place == Place::Top ? 2 : 1,
                                        row.place == Place::Bottom ? 2 : 3, vertical);
                ASSERT_TRUE(m_printer.ImprimirPaginaFast(1));
                // Drops the page start and the base style's switches, which stand before row 1 on
                // the same line.
                const QByteArray page = sent().mid((kEpsonStart + kEpsonPlain).size());
                // Index 1 is row 2. If the page had no such row, value() would give an empty array
                // and the size check would fail instead of the lookup going out of range.
                const QByteArray line = page.split('\n').value(1);
                ASSERT_GE(line.size(), 3);
                // Index 2 is column 3. The cast matters where char is signed: 194 would otherwise
                // compare as -62.
                EXPECT_EQ(quint8(line[2]), row.cells[int(joins)][vertical == Doble]);
                ++cells;
            }
        }
    }
    // 6 table rows x 4 ways to join x 2 verticals = 48, so a row left out of the table is noticed.
    EXPECT_EQ(cells, 48);
}

} // namespace
