/*
 * Checks which file names are found in the text of a project, a package or a project group. The
 * text is passed in as bytes, and the first argument serves as the place that relative names start
 * from, so nothing has to exist under /p or /g.
 */
#include "ProjectFiles.h"

#include <gtest/gtest.h>

namespace {

TEST(ProjectFiles, ProjectUnitsComeFromTheUsesClause) {
    struct Row {
        const char *source;
        QStringList units;
    };
    // Only entries with an "in" and a quoted name give a unit, so Forms is left out. Backslashes
    // become slashes and the path is cleaned: 'sub\b.pas' gives /p/sub/b.pas, and '../b.pas' goes
    // up from /p to /b.pas.
    const Row rows[] = {
        {"program p;\nuses\n  Forms,\n  main in 'main.pas' {MainForm},\n  b in "
         "'sub\\b.pas';\nbegin end.",
         {"/p/main.pas", "/p/sub/b.pas"}},
        // keywords in any case, entries on one line
        {"PROGRAM p; USES a IN 'A.pas', b In '../b.pas'; BEGIN END.", {"/p/A.pas", "/b.pas"}},
        // commented-out entries are not units
        {"program p; uses { x in 'x.pas', } a in 'a.pas' (* y in 'y.pas' *), // z in 'z.pas'\n"
         "c in 'c.pas';",
         {"/p/a.pas", "/p/c.pas"}},
        {"program p; begin end.", {}},
        // a package lists its units under contains
        {"package k;\nrequires vcl50;\ncontains\n  k1 in 'k1.pas',\n  k2 in 'k2.pas';\nend.",
         {"/p/k1.pas", "/p/k2.pas"}},
        // entries after the uses clause are code, not units
        {"program p; uses Forms; const s = 'q in ''q.pas''';", {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.source);
        EXPECT_EQ(ProjectFiles::projectUnits(QStringLiteral("/p/project.dpr"), row.source),
                  row.units);
    }
}

TEST(ProjectFiles, GroupProjectsComeFromTheRules) {
    // Only a rule that leads to a .dpr file counts: "one.exe: one\one.dpr" gives /g/one/one.dpr,
    // while the PROJECTS line, the default rule and the indented commands give nothing. Lines end
    // in CR LF, and the CR must not stick to a name.
    const QByteArray group = "#---\r\nVERSION = BWS.01\r\nPROJECTS = one.exe two.exe\r\n"
                             "default: $(PROJECTS)\r\n#---\r\n\r\n"
                             "one.exe: one\\one.dpr\r\n  $(DCC)\r\n\r\n"
                             "two.exe: two.dpr\r\n  $(DCC)\r\n";
    EXPECT_EQ(ProjectFiles::groupProjects(QStringLiteral("/g/all.bpg"), group),
              (QStringList{"/g/one/one.dpr", "/g/two.dpr"}));
}

} // namespace
