/*
 * Checks how the entry dialog works out what an entry is about: the current project from the
 * modules a fake host has open, the project's name and log path from its file name, and the
 * selected unit from the captions of the desktop's windows. The functions under test take no
 * arguments, so each test first creates a FakeHostServices and opens its modules there. The unit
 * tests also replace the desktop's window source with a fixed list. Where no unit caption
 * qualifies, the project's name is expected instead, and an empty string when there is no project
 * either.
 */
#include "worklog/gui/TfrmEntryLog.h"

#include "platform/desktop/WindowList.h"
#include "support/FakeHostServices.h"
#include "worklog/ENoCurrentProject.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A desktop of the windows given, topmost first, while it lives.
class FakeDesktop {
public:
    // The list is captured by value, so the source stays valid for as long as it is installed.
    // There is one source for the whole program: a second FakeDesktop would replace the first, and
    // whichever ended first would take the source away from both.
    explicit FakeDesktop(QList<Desktop::TopLevelWindow> windows) {
        Desktop::setTopLevelWindowSource([windows] { return windows; });
    }
    // Takes the list away again, so that a later test does not find this one's windows.
    ~FakeDesktop() { Desktop::setTopLevelWindowSource({}); }
};

// Gives a null project as "(none)", so that a case can expect "no project" with the same string
// comparison as a file name.
QString currentProjectFile() {
    const InterfacePtr<IOTAProject> project = TfrmEntryLog::GetCurrentProject();
    return project ? project->GetFileName() : QStringLiteral("(none)");
}

// The values are arbitrary; what matters is that they differ, because a unit window counts only
// when its thread is that of the application window.
constexpr quint32 hostThread = 100;
constexpr quint32 otherThread = 200;

} // namespace

// The modules are listed in the order in which open makes its calls, and several cases differ only
// in that order.
struct ProjectCase {
    const char *name;
    std::function<void(FakeHostServices &)> open;
    const char *current;
};

// GoogleTest finds PrintTo by the type's namespace, so it must stay beside the struct. Without it
// a failing case would be shown as raw bytes.
void PrintTo(const ProjectCase &c, std::ostream *os) {
    *os << c.name;
}

class GetCurrentProjectTest : public testing::TestWithParam<ProjectCase> {};

TEST_P(GetCurrentProjectTest, FindsTheOneProjectOrTheGroupsActiveOne) {
    // A new host for each case: modules left from the case before would change how many projects
    // are counted.
    FakeHostServices host;
    GetParam().open(host);
    EXPECT_EQ(currentProjectFile(), QString::fromLatin1(GetParam().current));
}

// Without a group exactly one project must be open; with a group only its active project counts.
// The last argument turns each case's name into the test's name, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Modules, GetCurrentProjectTest,
    testing::Values(
        ProjectCase{"Nothing", [](FakeHostServices &) {}, "(none)"},
        ProjectCase{"OneProject", [](FakeHostServices &h) { h.openProject("c:\\p\\a.dpr"); },
                    "c:\\p\\a.dpr"},
        ProjectCase{"UnitsAreNoProjects",
                    [](FakeHostServices &h) {
                        // Units stand on both sides of the project, so neither a leading nor a
                        // trailing one may be counted or end the search.
                        h.openUnit("c:\\p\\unit1.pas");
                        h.openProject("c:\\p\\a.dpr");
                        h.openUnit("c:\\p\\unit2.pas");
                    },
                    "c:\\p\\a.dpr"},
        ProjectCase{"TwoProjects",
                    [](FakeHostServices &h) {
                        // Two projects without a group are ambiguous: the answer is no project,
                        // not the first or the last one.
                        h.openProject("c:\\p\\a.dpr");
                        h.openProject("c:\\p\\b.dpr");
                    },
                    "(none)"},
        // A group listed after a project decides alone.
        ProjectCase{"GroupAfterProject",
                    [](FakeHostServices &h) {
                        h.openProject("c:\\p\\a.dpr");
                        // The last argument is the index of the active project: 1 picks c.dpr from
                        // b.dpr and c.dpr, and the a.dpr opened before is passed over.
                        h.openProjectGroup("c:\\p\\g.bpg", {"c:\\p\\b.dpr", "c:\\p\\c.dpr"}, 1);
                    },
                    "c:\\p\\c.dpr"},
        ProjectCase{"GroupBeforeProjects",
                    [](FakeHostServices &h) {
                        // Index 0 makes b.dpr active. The two projects that follow would be
                        // ambiguous by themselves, but do not matter once there is a group.
                        h.openProjectGroup("c:\\p\\g.bpg", {"c:\\p\\b.dpr"}, 0);
                        h.openProject("c:\\p\\a.dpr");
                        h.openProject("c:\\p\\d.dpr");
                    },
                    "c:\\p\\b.dpr"},
        ProjectCase{"GroupWithoutActiveProject",
                    [](FakeHostServices &h) {
                        h.openProject("c:\\p\\a.dpr");
                        // Index -1 means no active project. The group still decides, so a.dpr is
                        // not taken in its place.
                        h.openProjectGroup("c:\\p\\g.bpg", {"c:\\p\\b.dpr"}, -1);
                    },
                    "(none)"}),
    [](const auto &info) { return std::string(info.param.name); });

// The name is the file's own name in lower case with its extension; the log keeps the folder and
// the case and only changes the extension. So "Project1.DPR" gives "project1.dpr" and
// "Project1.log".
struct NameCase {
    const char *project;
    const char *name;
    const char *logFile;
};

void PrintTo(const NameCase &c, std::ostream *os) {
    *os << c.name;
}

class ProjectNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(ProjectNameTest, NamesTheProjectAndItsLog) {
    FakeHostServices host;
    // The texts are read as UTF-8 because one case holds a letter outside ASCII.
    host.openProject(QString::fromUtf8(GetParam().project));
    EXPECT_EQ(TfrmEntryLog::getprojectname(), QString::fromUtf8(GetParam().name));
    EXPECT_EQ(TfrmEntryLog::getfullpathINI(), QString::fromUtf8(GetParam().logFile));
}

INSTANTIATE_TEST_SUITE_P(
    Projects, ProjectNameTest,
    testing::Values(NameCase{"C:\\Work\\Demo\\Project1.DPR", "project1.dpr",
                             "C:\\Work\\Demo\\Project1.log"},
                    NameCase{"/home/Ann/Demo/Tools.dpk", "tools.dpk", "/home/Ann/Demo/Tools.log"},
                    // Either separator ends the folder, whichever comes last.
                    NameCase{"c:/x\\y/Mixed.dpr", "mixed.dpr", "c:/x\\y/Mixed.log"},
                    NameCase{"/srv/a\\b\\Back.dpr", "back.dpr", "/srv/a\\b\\Back.log"},
                    NameCase{"Alone.dpr", "alone.dpr", "Alone.log"},
                    // Only the letters A to Z are lower-cased.
                    NameCase{"/p/ÄRGER.dpr", "Ärger.dpr", "/p/ÄRGER.log"}));

TEST(ProjectName, WithoutACurrentProjectTheNameIsEmptyAndTheLogIsRefused) {
    FakeHostServices host;
    // Two projects without a group are the simplest way to have modules open and yet no current
    // project.
    host.openProject(QStringLiteral("c:\\p\\a.dpr"));
    host.openProject(QStringLiteral("c:\\p\\b.dpr"));
    EXPECT_EQ(TfrmEntryLog::getprojectname(), QString());
    try {
        TfrmEntryLog::getfullpathINI();
        // Reached only when nothing was thrown. FAIL records the failure and returns; it throws
        // nothing the catch below could take.
        FAIL() << "a log path without a project";
    } catch (const ENoCurrentProject &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("There is no current project. Open one project, "
                                              "or a project group with an active project, and "
                                              "try again."));
    }
}

// The windows are listed topmost first, each with its caption, its thread and whether it is
// visible.
struct UnitCase {
    const char *name;
    QList<Desktop::TopLevelWindow> windows;
    const char *unit;
};

void PrintTo(const UnitCase &c, std::ostream *os) {
    *os << c.name;
}

class GetSelectedUnitTest : public testing::TestWithParam<UnitCase> {};

TEST_P(GetSelectedUnitTest, TakesTheHostsFrontUnitWindow) {
    FakeHostServices host;
    // With a project open, a case without a usable unit gives "project1.dpr", which cannot be
    // mistaken for an empty result.
    host.openProject(QStringLiteral("C:\\Work\\Demo\\Project1.dpr"));
    // It needs a name: an unnamed temporary would be destroyed at the end of this line, before the
    // unit is looked up.
    const FakeDesktop desktop(GetParam().windows);
    EXPECT_EQ(TfrmEntryLog::getSelectedUnit(), QString::fromUtf8(GetParam().unit));
}

// The window that tells which thread is the host's. Units are found both above and below it, so
// its thread has to be known before the captions are judged.
const Desktop::TopLevelWindow application{QStringLiteral("Delphi 5"), hostThread, true};

// The two limit cases each have a caption of 255 characters, of which 254 are read. 251 x and
// ".pas" end in ".pa" after the cut, so no unit is seen. 250 x and ".pas!" lose only the "!", and
// taking off the last four characters leaves the 250 x. A caption of just ".pas" leaves nothing,
// so the project's name is given.
INSTANTIATE_TEST_SUITE_P(
    Windows, GetSelectedUnitTest,
    testing::Values(
        UnitCase{"TheUnitWindowKeepsItsPathAndCase",
                 {{QStringLiteral("Delphi 5 - Project1"), hostThread, true},
                  {QStringLiteral("C:\\Work\\Demo\\Unit1.pas"), hostThread, true},
                  application},
                 "C:\\Work\\Demo\\Unit1"},
        UnitCase{"TheFrontUnitWins",
                 {application,
                  {QStringLiteral("c:\\work\\front.pas"), hostThread, true},
                  {QStringLiteral("c:\\work\\back.pas"), hostThread, true}},
                 "c:\\work\\front"},
        UnitCase{"HiddenWindowsDoNotCount",
                 {application,
                  {QStringLiteral("c:\\work\\hidden.pas"), hostThread, false},
                  {QStringLiteral("c:\\work\\shown.PAS"), hostThread, true}},
                 "c:\\work\\shown"},
        UnitCase{"AnotherProgramsUnitIsNeverTaken",
                 {{QStringLiteral("/home/ann/other.pas - Editor"), otherThread, true}, application},
                 "project1.dpr"},
        // The application window is found by its caption in any case; a hidden one is not.
        UnitCase{"TheApplicationCaptionInAnyCase",
                 {{QStringLiteral("DELPHI 5"), hostThread, true},
                  {QStringLiteral("/src/unit2.pas"), hostThread, true}},
                 "/src/unit2"},
        UnitCase{"NoVisibleApplicationWindowNoUnit",
                 {{QStringLiteral("Delphi 5"), hostThread, false},
                  {QStringLiteral("/src/unit2.pas"), hostThread, true}},
                 "project1.dpr"},
        UnitCase{"OnlyTheFirstApplicationWindowGivesTheThread",
                 {{QStringLiteral("Delphi 5"), otherThread, true},
                  application,
                  {QStringLiteral("/src/unit2.pas"), hostThread, true}},
                 "project1.dpr"},
        // ".pas" anywhere in the caption counts; the last four characters go whatever they are.
        UnitCase{"PasInsideTheCaption",
                 {application, {QStringLiteral("unit3.pas [modified]"), hostThread, true}},
                 "unit3.pas [modif"},
        UnitCase{"ACaptionThatIsOnlyPas",
                 {application, {QStringLiteral(".pas"), hostThread, true}},
                 "project1.dpr"},
        UnitCase{"NoUnitWindow", {application}, "project1.dpr"},
        UnitCase{"NoWindowsAtAll", {}, "project1.dpr"},
        // A caption is read only up to 254 characters, so ".pas" beyond them is not seen.
        UnitCase{"PasBeyondTheCaptionLimit",
                 {application,
                  {QString(251, QLatin1Char('x')) + QStringLiteral(".pas"), hostThread, true}},
                 "project1.dpr"},
        UnitCase{
            "PasJustWithinTheCaptionLimit",
            {application,
             {QString(250, QLatin1Char('x')) + QStringLiteral(".pas!"), hostThread, true}},
            "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
            "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
            "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
            "xxxx"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GetSelectedUnit, WithoutAProjectOrUnitItIsEmpty) {
    FakeHostServices host;
    // The application window is there, so the host's thread is known; what is lacking is a unit
    // and a project to fall back on.
    const FakeDesktop desktop({application});
    EXPECT_EQ(TfrmEntryLog::getSelectedUnit(), QString());
}
