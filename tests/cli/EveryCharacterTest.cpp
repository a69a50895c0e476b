/*
 * Adds texts of many scripts through the command line and reads them back from each kind of
 * output. The PDF is checked by where its characters stand, the comma-separated file, JSON and
 * workbook by comparing whole texts. Readers that depend on outside tools are used only where
 * these are installed. The .xls is judged by its exit status and message, not by its content.
 */
#include "CliFixture.h"

#include "support/PdfText.h"
#include "support/ScriptSamples.h"
#include "support/SpreadsheetReaders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Texts of many scripts, added as a user types them, come back from the PDF report with every
// character at its own cell.
TEST(EveryCharacterTest, AddedInEveryScriptTheyReadBackFromThePdfReport) {
    if (!pdfToolsPresent())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the PDF";
    CliFixture fixture;
    const QString log = fixture.path("scripts.log");
    // An ASSERT leaves only the function it stands in, here the lambda, which therefore returns
    // nothing.
    const auto add = [&](const QString &user, const QString &text) {
        const LogRun run = LogRun::run({"add", log, "--unit", "u", "--user", user, text});
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    };
    add(QStringLiteral("plain"), QStringLiteral("plain end"));
    // The sample is also given as the user, so the report has to show each script in two columns.
    for (const ScriptSample &sample : scriptSamples())
        add(sample.text, sample.text + QStringLiteral(" end"));
    const QString pdf = fixture.path("scripts.pdf");
    const LogRun run = LogRun::run({"export", log, "--to", pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    expectEveryScriptAtItsCells(pdf);
}

// The same texts through every other output: the comma-separated file, the JSON list and the
// workbook hold each as typed; the .xls, which cannot, says how many entries it changed.
TEST(EveryCharacterTest, EveryOutputHoldsTheTextAsTypedOrSaysWhatItCouldNot) {
    CliFixture fixture;
    const QString log = fixture.path("scripts.log");
    QStringList typed;
    for (const ScriptSample &sample : scriptSamples()) {
        const LogRun run = LogRun::run({"add", log, "--unit", "u", "--user", "x", sample.text});
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        typed.append(sample.text);
    }
    // Each text must be found exactly once, so a lost, altered or doubled entry fails. This relies
    // on the samples being different from each other; other values in the list, such as a heading,
    // do no harm.
    const auto expectEveryText = [&](const QStringList &held, const char *output) {
        SCOPED_TRACE(output);
        for (const QString &text : typed)
            EXPECT_EQ(held.count(text), 1) << text.toStdString();
    };

    const QString csv = fixture.path("scripts.csv");
    ASSERT_EQ(LogRun::run({"export", log, "--to", csv}).exitCode, 0);
    QStringList held;
    // The entry's text is the sixth column, index 5. value gives an empty string for a shorter
    // row, where at would be out of range.
    for (const QStringList &row :
         SpreadsheetReaders::parseCsv(QString::fromUtf8(CliFixture::read(csv))))
        held.append(row.value(5));
    expectEveryText(held, "csv");

    const LogRun json = LogRun::run({"list", log, "--format", "json"});
    ASSERT_EQ(json.exitCode, 0) << json.err.constData();
    // Without clearing, the texts found in the previous output would be counted again here and
    // below.
    held.clear();
    for (const QJsonValue &entry : QJsonDocument::fromJson(json.out).array())
        held.append(entry.toObject().value("entry").toString());
    expectEveryText(held, "json");

    // Only the workbook part is left out when Python with openpyxl is missing; skipping the test
    // would lose the .xls check after it.
    if (const QString python = SpreadsheetReaders::pythonWithOpenpyxl(); !python.isEmpty()) {
        const QString xlsx = fixture.path("scripts.xlsx");
        const LogRun run = LogRun::run({"export", log, "--to", xlsx});
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        const auto sheet = SpreadsheetReaders::readWithOpenpyxl(python, xlsx);
        ASSERT_EQ(sheet.run.exitCode, 0) << sheet.run.err.toStdString();
        held.clear();
        for (const QStringList &row : sheet.rows)
            held.append(row.value(5));
        expectEveryText(held, "xlsx");
    }

    // All but the accented Latin lie outside Windows-1252.
    const LogRun xls = LogRun::run({"export", log, "--to", fixture.path("scripts.xls")});
    // The file format cannot hold all the texts, and the status must say so. Of 10 samples, the
    // message would have to count 9 entries.
    EXPECT_EQ(xls.exitCode, 1);
    EXPECT_TRUE(
        xls.err.contains(QByteArray::number(typed.size() - 1) + " entries could not be kept whole"))
        << xls.err.constData();
}

} // namespace
