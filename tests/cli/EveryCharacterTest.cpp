#include "CliFixture.h"

#include "support/PdfText.h"
#include "support/ScriptSamples.h"

#include <gtest/gtest.h>

namespace {

// Texts of many scripts, added as a user types them, come back from the PDF report with every
// character at its own cell.
TEST(EveryCharacterTest, AddedInEveryScriptTheyReadBackFromThePdfReport) {
    if (!pdfToolsPresent())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the PDF";
    CliFixture fixture;
    const QString log = fixture.path("scripts.log");
    const auto add = [&](const QString &user, const QString &text) {
        const LogRun run = LogRun::run({"add", log, "--unit", "u", "--user", user, text});
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    };
    add(QStringLiteral("plain"), QStringLiteral("plain end"));
    for (const ScriptSample &sample : scriptSamples())
        add(sample.text, sample.text + QStringLiteral(" end"));
    const QString pdf = fixture.path("scripts.pdf");
    const LogRun run = LogRun::run({"export", log, "--to", pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    expectEveryScriptAtItsCells(pdf);
}

} // namespace
