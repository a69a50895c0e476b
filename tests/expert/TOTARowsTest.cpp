/*
 * Runs the members of the TOTA facade listed here against a RecordingHost and checks that each one
 * ends in a particular host operation. The table groups the members by host object; an entry makes
 * its own arguments, calls the facade and returns a Call with the answer as text and the expected
 * log line. FacadeRow takes one Row per test instance and runs each entry twice on one host, first
 * normally and then with the expected operation set to fail. The host's log, last answer and
 * reference count are what the runs are judged by.
 */
#include "support/RecordingHost.h"

#include "expert/TOTA.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// What a member returned, and the one host operation it had to call, as the log writes it.
struct Call {
    // The answer after argText has turned it into text, so that one string comparison serves every
    // return type. Entries for members that return nothing put a null QString here, and the test
    // still compares it with host.lastResult, which therefore has to be empty after such an
    // operation.
    QString result;
    // Written as object, dot, operation and then the arguments. The part before the opening
    // parenthesis has a second use: the test cuts it out to tell the host which operation is to
    // fail, so the prefix has to be the operation's exact name in the log.
    QString expected;
};

struct Member {
    // Only a label for the failure trace. Nothing looks a member up by it, so it may differ from
    // the operation name in the expected text, as it does for RemoveIDENotifier and
    // RemoveNotifier.
    const char *name;
    // Runs twice for each test of the member, the second time with the operation failing, so an
    // entry must make its arguments afresh on each run and keep nothing between runs. The entries
    // capture nothing; all they work with comes from the host parameter or from their own locals.
    std::function<Call(RecordingHost &)> call;
};

// One row of the facade: the host object its members work on, and each member's call with
// arguments that tell one another apart.
struct Row {
    // Doubles as the last part of the test's name. GoogleTest accepts only letters, digits and
    // underscores there and wants each name once in a suite, so two rows cannot share an object
    // and a text with a dot or a space would be refused.
    const char *object;
    std::vector<Member> members;
};

// GoogleTest finds this function by argument-dependent lookup when it prints a parameter, which is
// why it has to stand in the same namespace as Row. Without it the parameter would be shown as a
// dump of the bytes of the struct, which holds pointers and a vector and says nothing to a reader.
void PrintTo(const Row &row, std::ostream *os) {
    *os << row.object;
}

// Supplies a real function address for the callback argument of EnumerateRunningProcesses. The
// body is empty, so the entry gives the same outcome whether or not the callback is ever called.
void noProcess(quint32, const QString &, void *) {}

// The arguments follow a pattern by position n, counted from zero: a string is "s" followed by n,
// an int is usually 11 + n, a quint32 is 21 + n, and a bool is true at even and false at odd
// positions. Evaluate shows it: its quint32 arguments at positions 2, 6, 7 and 8 are 23, 27, 28
// and 29. Two arguments of one type in a call thus differ, and a member that swaps them produces
// another log line.
const Row rows[] = {
    {"IOTAServices", {
        {"AddNotifier", []([[maybe_unused]] RecordingHost &h) {
             // AddNotifier is overloaded five times in this table, and the interface type of the
             // handle alone picks the overload. With IOTAIDENotifier it has to reach IOTAServices;
             // the module, thread, process and debugger notifiers lead to their own objects
             // further down. Changing the type here would test another member under this label.
             const InterfacePtr<IOTAIDENotifier> a0 = h.object<IOTAIDENotifier>();
             const QString result = argText(TOTA::AddNotifier(a0));
             // The expected text is made after the call and from the same variables that were
             // passed. An argument whose text depends on an address can therefore be compared,
             // since no fixed text could be written down for it, and the handle is still alive
             // while its text is taken.
             return Call{result, RecordingHost::callText("IOTAServices.AddNotifier", a0)};
         }},
        {"RemoveIDENotifier", []([[maybe_unused]] RecordingHost &h) {
             int a0 = 11;
             // Seven members in this table remove a notifier and each takes just an int, so
             // overloading could not tell them apart as it does for AddNotifier. Hence the facade
             // names carry the kind of notifier, while the host operation is called RemoveNotifier
             // on every one of the objects.
             TOTA::RemoveIDENotifier(a0);
             return Call{QString(), RecordingHost::callText("IOTAServices.RemoveNotifier", a0)};
         }},
        {"GetBaseRegistryKey", []([[maybe_unused]] RecordingHost &h) {
             // With no argument to compare, an entry like this rests on two things: the name of
             // the operation in the log, and the answer, which must be the text of what the host
             // returned last. A member that called a neighbouring getter would fail on the name
             // even if both answers looked alike.
             const QString result = argText(TOTA::GetBaseRegistryKey());
             return Call{result, RecordingHost::callText("IOTAServices.GetBaseRegistryKey")};
         }},
        {"GetProductIdentifier", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetProductIdentifier());
             return Call{result, RecordingHost::callText("IOTAServices.GetProductIdentifier")};
         }},
        {"GetParentHandle", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetParentHandle());
             return Call{result, RecordingHost::callText("IOTAServices.GetParentHandle")};
         }},
        {"GetEnvironmentOptions", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetEnvironmentOptions());
             return Call{result, RecordingHost::callText("IOTAServices.GetEnvironmentOptions")};
         }},
    }},
    {"IOTAActionServices", {
        {"CloseFile", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             // The five entries of this row differ from one another mainly in the operation name,
             // because four of them pass the same single string. The path "s0" is just a marker
             // that has to arrive unchanged; a member that completed or normalised it first would
             // miss the expected line.
             const QString result = argText(TOTA::CloseFile(a0));
             return Call{result, RecordingHost::callText("IOTAActionServices.CloseFile", a0)};
         }},
        {"OpenFile", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             const QString result = argText(TOTA::OpenFile(a0));
             return Call{result, RecordingHost::callText("IOTAActionServices.OpenFile", a0)};
         }},
        {"OpenProject", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             // OpenProject is the one entry in this row with a second argument. The value false
             // has to show up in the log as given, so a member that dropped the flag and passed
             // true of its own would be noticed.
             bool a1 = false;
             const QString result = argText(TOTA::OpenProject(a0, a1));
             return Call{result, RecordingHost::callText("IOTAActionServices.OpenProject", a0, a1)};
         }},
        {"ReloadFile", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             const QString result = argText(TOTA::ReloadFile(a0));
             return Call{result, RecordingHost::callText("IOTAActionServices.ReloadFile", a0)};
         }},
        {"SaveFile", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             const QString result = argText(TOTA::SaveFile(a0));
             return Call{result, RecordingHost::callText("IOTAActionServices.SaveFile", a0)};
         }},
    }},
    {"IOTAMessageServices", {
        {"AddCustomMessage", []([[maybe_unused]] RecordingHost &h) {
             const InterfacePtr<IOTACustomMessage> a0 = h.object<IOTACustomMessage>();
             // Nothing comes back from this member, so the entry hands over a null QString as the
             // result. The handle a0 ends with the lambda, before the test reads the reference
             // count again; a reference kept by the facade would show as a difference there.
             TOTA::AddCustomMessage(a0);
             return Call{QString(), RecordingHost::callText("IOTAMessageServices.AddCustomMessage", a0)};
         }},
        {"AddTitleMessage", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             TOTA::AddTitleMessage(a0);
             return Call{QString(), RecordingHost::callText("IOTAMessageServices.AddTitleMessage", a0)};
         }},
        {"AddToolMessage", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             QString a1 = QStringLiteral("s1");
             QString a2 = QStringLiteral("s2");
             // Three strings and two ints go in, and each of them is distinct: s0, s1, s2, 14 and
             // 15. Exchanging the two numbers would compile without a warning, since both are
             // ints, and only the order in the log line would give it away.
             int a3 = 14;
             int a4 = 15;
             TOTA::AddToolMessage(a0, a1, a2, a3, a4);
             return Call{QString(), RecordingHost::callText("IOTAMessageServices.AddToolMessage", a0, a1, a2, a3, a4)};
         }},
        {"ClearAllMessages", []([[maybe_unused]] RecordingHost &h) {
             // This entry and the next three take no arguments and return nothing, so the
             // operation name is all that separates them. That is enough to catch a mix-up: the
             // expected line has to be in the log exactly once and has to be the last one.
             TOTA::ClearAllMessages();
             return Call{QString(), RecordingHost::callText("IOTAMessageServices.ClearAllMessages")};
         }},
        {"ClearCompilerMessages", []([[maybe_unused]] RecordingHost &h) {
             TOTA::ClearCompilerMessages();
             return Call{QString(), RecordingHost::callText("IOTAMessageServices.ClearCompilerMessages")};
         }},
        {"ClearSearchMessages", []([[maybe_unused]] RecordingHost &h) {
             TOTA::ClearSearchMessages();
             return Call{QString(), RecordingHost::callText("IOTAMessageServices.ClearSearchMessages")};
         }},
        {"ClearToolMessages", []([[maybe_unused]] RecordingHost &h) {
             TOTA::ClearToolMessages();
             return Call{QString(), RecordingHost::callText("IOTAMessageServices.ClearToolMessages")};
         }},
    }},
    {"IOTAPackageServices", {
        {"GetPackageCount", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetPackageCount());
             return Call{result, RecordingHost::callText("IOTAPackageServices.GetPackageCount")};
         }},
        {"GetPackageName", []([[maybe_unused]] RecordingHost &h) {
             int a0 = 11;
             // The index 11 has to reach the host as it is. No entry in this row asks for the
             // count first, and a member that checked the index by calling GetPackageCount after
             // the operation would fail, because the expected line must end the log.
             const QString result = argText(TOTA::GetPackageName(a0));
             return Call{result, RecordingHost::callText("IOTAPackageServices.GetPackageName", a0)};
         }},
        {"GetComponentCount", []([[maybe_unused]] RecordingHost &h) {
             int a0 = 11;
             const QString result = argText(TOTA::GetComponentCount(a0));
             return Call{result, RecordingHost::callText("IOTAPackageServices.GetComponentCount", a0)};
         }},
        {"GetComponentName", []([[maybe_unused]] RecordingHost &h) {
             // Two ints in a row are easy to exchange without any complaint from the compiler.
             // With 11 and 12 the right order gives a line in which 11 comes first, while equal
             // values would let a member with swapped arguments pass.
             int a0 = 11;
             int a1 = 12;
             const QString result = argText(TOTA::GetComponentName(a0, a1));
             return Call{result, RecordingHost::callText("IOTAPackageServices.GetComponentName", a0, a1)};
         }},
    }},
    {"IOTAWizardServices", {
        {"AddWizard", []([[maybe_unused]] RecordingHost &h) {
             const InterfacePtr<IOTAWizard> a0 = h.object<IOTAWizard>();
             const QString result = argText(TOTA::AddWizard(a0));
             return Call{result, RecordingHost::callText("IOTAWizardServices.AddWizard", a0)};
         }},
        {"RemoveWizard", []([[maybe_unused]] RecordingHost &h) {
             int a0 = 11;
             TOTA::RemoveWizard(a0);
             return Call{QString(), RecordingHost::callText("IOTAWizardServices.RemoveWizard", a0)};
         }},
    }},
    {"INTAServices", {
        {"AddMasked", []([[maybe_unused]] RecordingHost &h) {
             // The pixmap has to be made inside the lambda. The table is initialised before main
             // starts, and a QPixmap needs an existing QGuiApplication, so holding one in the
             // table itself would abort the program before the first test ran.
             const QPixmap a0(2, 3);
             const QColor a1(Qt::red);
             const QString result = argText(TOTA::AddMasked(a0, a1));
             return Call{result, RecordingHost::callText("INTAServices.AddMasked", a0, a1)};
         }},
        {"GetActionList", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetActionList());
             return Call{result, RecordingHost::callText("INTAServices.GetActionList")};
         }},
        {"GetImageList", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetImageList());
             return Call{result, RecordingHost::callText("INTAServices.GetImageList")};
         }},
        {"GetToolBar", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             const QString result = argText(TOTA::GetToolBar(a0));
             return Call{result, RecordingHost::callText("INTAServices.GetToolBar", a0)};
         }},
    }},
    {"IOTAFileSystem", {
        {"GetFileStream", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             // The second argument is a plain int for the facade, so it follows the pattern for
             // position 1, 11 + 1 = 12. The answer is turned into text within the same statement,
             // so the entry itself holds no returned stream when the test compares the reference
             // counts.
             int a1 = 12;
             const QString result = argText(TOTA::GetFileStream(a0, a1));
             return Call{result, RecordingHost::callText("IOTAFileSystem.GetFileStream", a0, a1)};
         }},
        {"FileAge", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             const QString result = argText(TOTA::FileAge(a0));
             return Call{result, RecordingHost::callText("IOTAFileSystem.FileAge", a0)};
         }},
        {"RenameFile", []([[maybe_unused]] RecordingHost &h) {
             // For a rename the order of the two names decides the direction, and both have the
             // same type. The expected line has s0 before s1, so a member that passes the new name
             // first would be caught by the text alone.
             QString a0 = QStringLiteral("s0");
             QString a1 = QStringLiteral("s1");
             const QString result = argText(TOTA::RenameFile(a0, a1));
             return Call{result, RecordingHost::callText("IOTAFileSystem.RenameFile", a0, a1)};
         }},
        {"IsReadonly", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             const QString result = argText(TOTA::IsReadonly(a0));
             return Call{result, RecordingHost::callText("IOTAFileSystem.IsReadonly", a0)};
         }},
        {"IsFileBased", []([[maybe_unused]] RecordingHost &h) {
             // Takes no file name, unlike IsReadonly just above: it asks about the file system as
             // a whole. Together with GetIDString it is one of the two entries in this row that
             // call their operation without arguments.
             const QString result = argText(TOTA::IsFileBased());
             return Call{result, RecordingHost::callText("IOTAFileSystem.IsFileBased")};
         }},
        {"DeleteFile", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             const QString result = argText(TOTA::DeleteFile(a0));
             return Call{result, RecordingHost::callText("IOTAFileSystem.DeleteFile", a0)};
         }},
        {"FileExists", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             const QString result = argText(TOTA::FileExists(a0));
             return Call{result, RecordingHost::callText("IOTAFileSystem.FileExists", a0)};
         }},
        {"GetTempFileName", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             const QString result = argText(TOTA::GetTempFileName(a0));
             return Call{result, RecordingHost::callText("IOTAFileSystem.GetTempFileName", a0)};
         }},
        {"GetBackupFileName", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             const QString result = argText(TOTA::GetBackupFileName(a0));
             return Call{result, RecordingHost::callText("IOTAFileSystem.GetBackupFileName", a0)};
         }},
        {"GetIDString", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetIDString());
             return Call{result, RecordingHost::callText("IOTAFileSystem.GetIDString")};
         }},
    }},
    {"IOTAModule", {
        {"AddNotifier", []([[maybe_unused]] RecordingHost &h) {
             // The module notifier type leads the same facade name to IOTAModule instead of
             // IOTAServices. The label AddNotifier is thus used in several rows; in a failure
             // report the row's object name in the test name tells which one is meant.
             const InterfacePtr<IOTAModuleNotifier> a0 = h.object<IOTAModuleNotifier>();
             const QString result = argText(TOTA::AddNotifier(a0));
             return Call{result, RecordingHost::callText("IOTAModule.AddNotifier", a0)};
         }},
        {"AddToInterface", []([[maybe_unused]] RecordingHost &h) {
             // The call without arguments selects the module version of AddToInterface. The form
             // designer row calls a version with four arguments, and the number of arguments is
             // what keeps the two apart, so the prefix of the expected text matters here.
             TOTA::AddToInterface();
             return Call{QString(), RecordingHost::callText("IOTAModule.AddToInterface")};
         }},
        {"Close", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::Close());
             return Call{result, RecordingHost::callText("IOTAModule.Close")};
         }},
        {"GetFileName", []([[maybe_unused]] RecordingHost &h) {
             // The plain name GetFileName belongs to the module. The source and form editors have
             // an operation of the same name too, but none of the three takes an argument, so the
             // facade reaches the others as GetSourceFileName and GetFormFileName.
             const QString result = argText(TOTA::GetFileName());
             return Call{result, RecordingHost::callText("IOTAModule.GetFileName")};
         }},
        {"GetModuleFileCount", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetModuleFileCount());
             return Call{result, RecordingHost::callText("IOTAModule.GetModuleFileCount")};
         }},
        {"GetOwnerCount", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetOwnerCount());
             return Call{result, RecordingHost::callText("IOTAModule.GetOwnerCount")};
         }},
        {"GetOwner", []([[maybe_unused]] RecordingHost &h) {
             int a0 = 11;
             const QString result = argText(TOTA::GetOwner(a0));
             return Call{result, RecordingHost::callText("IOTAModule.GetOwner", a0)};
         }},
        {"HasCoClasses", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::HasCoClasses());
             return Call{result, RecordingHost::callText("IOTAModule.HasCoClasses")};
         }},
        {"RemoveModuleNotifier", []([[maybe_unused]] RecordingHost &h) {
             int a0 = 11;
             // Here the facade name says whose notifier goes, while the host operation is just
             // RemoveNotifier. If the member went to another object that has the same operation,
             // the object prefix of the log line would differ although the index 11 matched.
             TOTA::RemoveModuleNotifier(a0);
             return Call{QString(), RecordingHost::callText("IOTAModule.RemoveNotifier", a0)};
         }},
        {"Save", []([[maybe_unused]] RecordingHost &h) {
             // The two flags have opposite values so that their order can be checked. Were both
             // true, a member that passed them the wrong way round would write the same log line
             // and the test would not notice.
             bool a0 = true;
             bool a1 = false;
             const QString result = argText(TOTA::Save(a0, a1));
             return Call{result, RecordingHost::callText("IOTAModule.Save", a0, a1)};
         }},
        {"SetFileName", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             TOTA::SetFileName(a0);
             return Call{QString(), RecordingHost::callText("IOTAModule.SetFileName", a0)};
         }},
        {"SetFileSystem", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             // Passes the file system as a string and not as an interface handle, unlike
             // AddFileSystem in the module services row. The entry looks much like SetFileName
             // before it, with the same argument, so only the operation name tells the two apart.
             TOTA::SetFileSystem(a0);
             return Call{QString(), RecordingHost::callText("IOTAModule.SetFileSystem", a0)};
         }},
    }},
    {"IOTAProjectBuilder", {
        {"GetShouldBuild", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetShouldBuild());
             return Call{result, RecordingHost::callText("IOTAProjectBuilder.GetShouldBuild")};
         }},
        {"BuildProject", []([[maybe_unused]] RecordingHost &h) {
             // The enum value is made by a cast, which keeps the table free of enumerator names.
             // Being 2 and not 0, it cannot be confused with a value-initialised mode, so a member
             // that ignored its parameter and passed a default one would not match.
             const TOTACompileMode a0 = static_cast<TOTACompileMode>(2);
             bool a1 = false;
             const QString result = argText(TOTA::BuildProject(a0, a1));
             return Call{result, RecordingHost::callText("IOTAProjectBuilder.BuildProject", a0, a1)};
         }},
    }},
    {"IOTAProject", {
        {"GetProjectModuleCount", []([[maybe_unused]] RecordingHost &h) {
             // Two counts of modules exist on the host, one on the project and one on the module
             // services, and neither takes an argument. The facade needs two names for them:
             // GetProjectModuleCount ends in IOTAProject.GetModuleCount, and GetModuleCount ends
             // in the operation of the services.
             const QString result = argText(TOTA::GetProjectModuleCount());
             return Call{result, RecordingHost::callText("IOTAProject.GetModuleCount")};
         }},
        {"GetModuleInfo", []([[maybe_unused]] RecordingHost &h) {
             // The host operation is called GetModule both here and on IOTAModuleServices, and
             // both entries pass 11. The two expected lines differ in the object prefix only,
             // which makes the prefix the real check that GetModuleInfo goes to the project.
             int a0 = 11;
             const QString result = argText(TOTA::GetModuleInfo(a0));
             return Call{result, RecordingHost::callText("IOTAProject.GetModule", a0)};
         }},
        {"GetProjectOptions", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetProjectOptions());
             return Call{result, RecordingHost::callText("IOTAProject.GetProjectOptions")};
         }},
    }},
    {"IOTAProjectGroup", {
        {"AddNewProject", []([[maybe_unused]] RecordingHost &h) {
             // Although a project is added, the member gives nothing back, and the entry says so
             // with the null QString. A caller who wants the new project has to get it by another
             // member, such as GetProject with an index.
             TOTA::AddNewProject();
             return Call{QString(), RecordingHost::callText("IOTAProjectGroup.AddNewProject")};
         }},
        {"AddExistingProject", []([[maybe_unused]] RecordingHost &h) {
             TOTA::AddExistingProject();
             return Call{QString(), RecordingHost::callText("IOTAProjectGroup.AddExistingProject")};
         }},
        {"GetProjectCount", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetProjectCount());
             return Call{result, RecordingHost::callText("IOTAProjectGroup.GetProjectCount")};
         }},
        {"GetProject", []([[maybe_unused]] RecordingHost &h) {
             int a0 = 11;
             const QString result = argText(TOTA::GetProject(a0));
             return Call{result, RecordingHost::callText("IOTAProjectGroup.GetProject", a0)};
         }},
        {"RemoveProject", []([[maybe_unused]] RecordingHost &h) {
             // The project is asked from the host and not built by hand, so the member receives a
             // handle of the exact interface type it is declared for. The log line is made from
             // that same handle, which ties the check to this argument.
             const InterfacePtr<IOTAProject> a0 = h.object<IOTAProject>();
             TOTA::RemoveProject(a0);
             return Call{QString(), RecordingHost::callText("IOTAProjectGroup.RemoveProject", a0)};
         }},
        {"SetActiveProject", []([[maybe_unused]] RecordingHost &h) {
             const InterfacePtr<IOTAProject> a0 = h.object<IOTAProject>();
             TOTA::SetActiveProject(a0);
             return Call{QString(), RecordingHost::callText("IOTAProjectGroup.SetActiveProject", a0)};
         }},
    }},
    {"IOTAModuleServices", {
        {"AddFileSystem", []([[maybe_unused]] RecordingHost &h) {
             const InterfacePtr<IOTAFileSystem> a0 = h.object<IOTAFileSystem>();
             const QString result = argText(TOTA::AddFileSystem(a0));
             return Call{result, RecordingHost::callText("IOTAModuleServices.AddFileSystem", a0)};
         }},
        {"CloseAll", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::CloseAll());
             return Call{result, RecordingHost::callText("IOTAModuleServices.CloseAll")};
         }},
        {"CreateModule", []([[maybe_unused]] RecordingHost &h) {
             // The creator handle goes in and the answer comes out as text. Two references are in
             // play during the call, that of a0 and whatever the answer holds; both have ended
             // when the test compares the reference count with the one it took before the call.
             const InterfacePtr<IOTACreator> a0 = h.object<IOTACreator>();
             const QString result = argText(TOTA::CreateModule(a0));
             return Call{result, RecordingHost::callText("IOTAModuleServices.CreateModule", a0)};
         }},
        {"FindFormModule", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             const QString result = argText(TOTA::FindFormModule(a0));
             return Call{result, RecordingHost::callText("IOTAModuleServices.FindFormModule", a0)};
         }},
        {"FindModule", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             // FindModule and FindFormModule take the same string and return an answer, so a
             // member wired to its neighbour would still compile and run. Only the operation name
             // in the expected line would expose it.
             const QString result = argText(TOTA::FindModule(a0));
             return Call{result, RecordingHost::callText("IOTAModuleServices.FindModule", a0)};
         }},
        {"GetModuleCount", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetModuleCount());
             return Call{result, RecordingHost::callText("IOTAModuleServices.GetModuleCount")};
         }},
        {"GetModule", []([[maybe_unused]] RecordingHost &h) {
             int a0 = 11;
             const QString result = argText(TOTA::GetModule(a0));
             return Call{result, RecordingHost::callText("IOTAModuleServices.GetModule", a0)};
         }},
        {"GetNewModuleAndClassName", []([[maybe_unused]] RecordingHost &h) {
             // Four variables and not literals in the call, because the expected text is made from
             // them afterwards. For a parameter taken by reference the text shows the value that
             // the call has left in the variable, whereas a literal would repeat the value from
             // before.
             QString a0 = QStringLiteral("s0");
             QString a1 = QStringLiteral("s1");
             QString a2 = QStringLiteral("s2");
             QString a3 = QStringLiteral("s3");
             TOTA::GetNewModuleAndClassName(a0, a1, a2, a3);
             return Call{QString(), RecordingHost::callText("IOTAModuleServices.GetNewModuleAndClassName", a0, a1, a2, a3)};
         }},
        {"NewModule", []([[maybe_unused]] RecordingHost &h) {
             TOTA::NewModule();
             return Call{QString(), RecordingHost::callText("IOTAModuleServices.NewModule")};
         }},
        {"RemoveFileSystem", []([[maybe_unused]] RecordingHost &h) {
             int a0 = 11;
             TOTA::RemoveFileSystem(a0);
             return Call{QString(), RecordingHost::callText("IOTAModuleServices.RemoveFileSystem", a0)};
         }},
        {"SaveAll", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::SaveAll());
             return Call{result, RecordingHost::callText("IOTAModuleServices.SaveAll")};
         }},
    }},
    {"IOTAEditView", {
        {"GetCursorPos", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetCursorPos());
             return Call{result, RecordingHost::callText("IOTAEditView.GetCursorPos")};
         }},
        {"SetCursorPos", []([[maybe_unused]] RecordingHost &h) {
             // The two numbers of the position differ, 3 and 4, so a member that took the struct
             // apart and put it together the wrong way round would not go unnoticed. SetTopPos
             // below uses the same value and is told apart by its operation name.
             TOTAEditPos a0{3, 4};
             TOTA::SetCursorPos(a0);
             return Call{QString(), RecordingHost::callText("IOTAEditView.SetCursorPos", a0)};
         }},
        {"GetTopPos", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetTopPos());
             return Call{result, RecordingHost::callText("IOTAEditView.GetTopPos")};
         }},
        {"SetTopPos", []([[maybe_unused]] RecordingHost &h) {
             TOTAEditPos a0{3, 4};
             TOTA::SetTopPos(a0);
             return Call{QString(), RecordingHost::callText("IOTAEditView.SetTopPos", a0)};
         }},
        {"GetViewSize", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetViewSize());
             return Call{result, RecordingHost::callText("IOTAEditView.GetViewSize")};
         }},
        {"PosToCharPos", []([[maybe_unused]] RecordingHost &h) {
             // This entry and the next are a conversion and its reverse. One takes an int, the
             // other a TOTACharPos, so the compiler already rules out exchanging their arguments;
             // the test adds that each goes to the operation of its own direction.
             int a0 = 11;
             const QString result = argText(TOTA::PosToCharPos(a0));
             return Call{result, RecordingHost::callText("IOTAEditView.PosToCharPos", a0)};
         }},
        {"CharPosToPos", []([[maybe_unused]] RecordingHost &h) {
             TOTACharPos a0{5, 6};
             const QString result = argText(TOTA::CharPosToPos(a0));
             return Call{result, RecordingHost::callText("IOTAEditView.CharPosToPos", a0)};
         }},
        {"ConvertPos", []([[maybe_unused]] RecordingHost &h) {
             bool a0 = true;
             // The second number of a position grows with the argument's place: an edit position
             // at place 0 is {3, 4}, so at place 1 it is {3, 5}, and a character position goes
             // from {5, 6} at place 0 to {5, 8} at place 2. The text is made after the call, so it
             // shows the variables as the call left them.
             TOTAEditPos a1{3, 5};
             TOTACharPos a2{5, 8};
             TOTA::ConvertPos(a0, a1, a2);
             return Call{QString(), RecordingHost::callText("IOTAEditView.ConvertPos", a0, a1, a2)};
         }},
        {"GetAttributeAtPos", []([[maybe_unused]] RecordingHost &h) {
             TOTAEditPos a0{3, 4};
             // The position, the flag and the two ints are all variables, since the expected text
             // reads them again after the call. The ints are 13 and 14, so the log shows if the
             // last two change places.
             bool a1 = false;
             int a2 = 13;
             int a3 = 14;
             TOTA::GetAttributeAtPos(a0, a1, a2, a3);
             return Call{QString(), RecordingHost::callText("IOTAEditView.GetAttributeAtPos", a0, a1, a2, a3)};
         }},
        {"SameView", []([[maybe_unused]] RecordingHost &h) {
             const InterfacePtr<IOTAEditView> a0 = h.object<IOTAEditView>();
             const QString result = argText(TOTA::SameView(a0));
             return Call{result, RecordingHost::callText("IOTAEditView.SameView", a0)};
         }},
    }},
    {"IOTASourceEditor", {
        {"AddSourceNotifier", []([[maybe_unused]] RecordingHost &h) {
             // The source editor and the form editor both take a plain IOTANotifier, so the
             // argument type cannot choose between them as it does for AddNotifier. That is why
             // the facade has AddSourceNotifier and AddFormNotifier, which both end in an
             // operation called AddNotifier.
             const InterfacePtr<IOTANotifier> a0 = h.object<IOTANotifier>();
             const QString result = argText(TOTA::AddSourceNotifier(a0));
             return Call{result, RecordingHost::callText("IOTASourceEditor.AddNotifier", a0)};
         }},
        {"GetSourceFileName", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetSourceFileName());
             return Call{result, RecordingHost::callText("IOTASourceEditor.GetFileName")};
         }},
        {"GetSourceModified", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetSourceModified());
             return Call{result, RecordingHost::callText("IOTASourceEditor.GetModified")};
         }},
        {"GetSourceModule", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetSourceModule());
             return Call{result, RecordingHost::callText("IOTASourceEditor.GetModule")};
         }},
        {"MarkSourceModified", []([[maybe_unused]] RecordingHost &h) {
             // The operation is MarkModified on the source editor. The form editor has one of the
             // same name, reached by MarkFormModified, and as both return an answer without taking
             // arguments, the object prefix alone decides whether the right editor was marked.
             const QString result = argText(TOTA::MarkSourceModified());
             return Call{result, RecordingHost::callText("IOTASourceEditor.MarkModified")};
         }},
        {"RemoveSourceNotifier", []([[maybe_unused]] RecordingHost &h) {
             int a0 = 11;
             TOTA::RemoveSourceNotifier(a0);
             return Call{QString(), RecordingHost::callText("IOTASourceEditor.RemoveNotifier", a0)};
         }},
        {"SourceEditorShow", []([[maybe_unused]] RecordingHost &h) {
             // The facade puts the object into the name because Show exists on both editors.
             // Nothing is passed or returned, so this entry checks the target, and beyond it the
             // reference count and the failing run.
             TOTA::SourceEditorShow();
             return Call{QString(), RecordingHost::callText("IOTASourceEditor.Show")};
         }},
        {"GetEditViewCount", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetEditViewCount());
             return Call{result, RecordingHost::callText("IOTASourceEditor.GetEditViewCount")};
         }},
        {"GetLinesInBuffer", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetLinesInBuffer());
             return Call{result, RecordingHost::callText("IOTASourceEditor.GetLinesInBuffer")};
         }},
        {"SetSyntaxHighlighter", []([[maybe_unused]] RecordingHost &h) {
             // Another enum made by a cast, again with the value 2. The variable has the enum type
             // and not int, so both the facade call and the text are given a
             // TOTASyntaxHighlighter.
             const TOTASyntaxHighlighter a0 = static_cast<TOTASyntaxHighlighter>(2);
             const QString result = argText(TOTA::SetSyntaxHighlighter(a0));
             return Call{result, RecordingHost::callText("IOTASourceEditor.SetSyntaxHighlighter", a0)};
         }},
        {"GetBlockAfter", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetBlockAfter());
             return Call{result, RecordingHost::callText("IOTASourceEditor.GetBlockAfter")};
         }},
        {"GetBlockStart", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetBlockStart());
             return Call{result, RecordingHost::callText("IOTASourceEditor.GetBlockStart")};
         }},
        {"GetBlockType", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetBlockType());
             return Call{result, RecordingHost::callText("IOTASourceEditor.GetBlockType")};
         }},
        {"GetBlockVisible", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetBlockVisible());
             return Call{result, RecordingHost::callText("IOTASourceEditor.GetBlockVisible")};
         }},
        {"SetBlockAfter", []([[maybe_unused]] RecordingHost &h) {
             // SetBlockAfter and SetBlockStart are given the same position {5, 6}. Exchanged
             // targets would thus leave the argument part of the line unchanged, and the test
             // would see the mistake by the operation name.
             TOTACharPos a0{5, 6};
             TOTA::SetBlockAfter(a0);
             return Call{QString(), RecordingHost::callText("IOTASourceEditor.SetBlockAfter", a0)};
         }},
        {"SetBlockStart", []([[maybe_unused]] RecordingHost &h) {
             TOTACharPos a0{5, 6};
             TOTA::SetBlockStart(a0);
             return Call{QString(), RecordingHost::callText("IOTASourceEditor.SetBlockStart", a0)};
         }},
        {"SetBlockType", []([[maybe_unused]] RecordingHost &h) {
             const TOTABlockType a0 = static_cast<TOTABlockType>(2);
             TOTA::SetBlockType(a0);
             return Call{QString(), RecordingHost::callText("IOTASourceEditor.SetBlockType", a0)};
         }},
        {"SetBlockVisible", []([[maybe_unused]] RecordingHost &h) {
             bool a0 = true;
             TOTA::SetBlockVisible(a0);
             return Call{QString(), RecordingHost::callText("IOTASourceEditor.SetBlockVisible", a0)};
         }},
    }},
    {"IOTAEditWriter", {
        {"CopyTo", []([[maybe_unused]] RecordingHost &h) {
             int a0 = 11;
             TOTA::CopyTo(a0);
             return Call{QString(), RecordingHost::callText("IOTAEditWriter.CopyTo", a0)};
         }},
        {"DeleteTo", []([[maybe_unused]] RecordingHost &h) {
             // CopyTo gets 11 and this entry 12, so the lines of the two differ in the number as
             // well as in the name. It departs from the usual 11 for an int at position 0, and
             // nothing else in the test depends on that value.
             int a0 = 12;
             TOTA::DeleteTo(a0);
             return Call{QString(), RecordingHost::callText("IOTAEditWriter.DeleteTo", a0)};
         }},
        {"Insert", []([[maybe_unused]] RecordingHost &h) {
             // The argument is a C string, so the variable is a const char * and not a QString as
             // in most entries. Both the facade and callText see that pointer type, and the
             // literal it points to lives for the whole program.
             const char *a0 = "s0";
             TOTA::Insert(a0);
             return Call{QString(), RecordingHost::callText("IOTAEditWriter.Insert", a0)};
         }},
        {"Position", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::Position());
             return Call{result, RecordingHost::callText("IOTAEditWriter.Position")};
         }},
        {"GetCurrentPos", []([[maybe_unused]] RecordingHost &h) {
             // Position and GetCurrentPos are two operations of the same object without arguments.
             // They are easy to confuse by name, and the entries keep them apart by the exact
             // operation that must stand at the end of the log.
             const QString result = argText(TOTA::GetCurrentPos());
             return Call{result, RecordingHost::callText("IOTAEditWriter.GetCurrentPos")};
         }},
    }},
    {"IOTAFormEditor", {
        {"AddFormNotifier", []([[maybe_unused]] RecordingHost &h) {
             const InterfacePtr<IOTANotifier> a0 = h.object<IOTANotifier>();
             const QString result = argText(TOTA::AddFormNotifier(a0));
             return Call{result, RecordingHost::callText("IOTAFormEditor.AddNotifier", a0)};
         }},
        {"GetFormFileName", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetFormFileName());
             return Call{result, RecordingHost::callText("IOTAFormEditor.GetFileName")};
         }},
        {"GetFormModified", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetFormModified());
             return Call{result, RecordingHost::callText("IOTAFormEditor.GetModified")};
         }},
        {"GetFormModule", []([[maybe_unused]] RecordingHost &h) {
             // GetModule is an operation of three objects in this table: the module services, the
             // source editor and the form editor. The services version takes an index, the editor
             // versions take nothing, and GetFormModule and GetSourceModule are the facade names
             // that separate the latter two.
             const QString result = argText(TOTA::GetFormModule());
             return Call{result, RecordingHost::callText("IOTAFormEditor.GetModule")};
         }},
        {"MarkFormModified", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::MarkFormModified());
             return Call{result, RecordingHost::callText("IOTAFormEditor.MarkModified")};
         }},
        {"RemoveFormNotifier", []([[maybe_unused]] RecordingHost &h) {
             int a0 = 11;
             TOTA::RemoveFormNotifier(a0);
             return Call{QString(), RecordingHost::callText("IOTAFormEditor.RemoveNotifier", a0)};
         }},
        {"FormEditorShow", []([[maybe_unused]] RecordingHost &h) {
             TOTA::FormEditorShow();
             return Call{QString(), RecordingHost::callText("IOTAFormEditor.Show")};
         }},
        {"GetRootComponent", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetRootComponent());
             return Call{result, RecordingHost::callText("IOTAFormEditor.GetRootComponent")};
         }},
        {"FindComponent", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             const QString result = argText(TOTA::FindComponent(a0));
             return Call{result, RecordingHost::callText("IOTAFormEditor.FindComponent", a0)};
         }},
        {"GetComponentFromHandle", []([[maybe_unused]] RecordingHost &h) {
             // A local variable provides an address that is valid and not null, which is all this
             // argument has to be; the entry never reads target0. It must be declared in the
             // lambda's outer scope, because the pointer is used again for the text after the
             // call.
             int target0 = 0;
             void *a0 = &target0;
             const QString result = argText(TOTA::GetComponentFromHandle(a0));
             return Call{result, RecordingHost::callText("IOTAFormEditor.GetComponentFromHandle", a0)};
         }},
        {"GetSelCount", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetSelCount());
             return Call{result, RecordingHost::callText("IOTAFormEditor.GetSelCount")};
         }},
        {"GetSelComponent", []([[maybe_unused]] RecordingHost &h) {
             int a0 = 11;
             const QString result = argText(TOTA::GetSelComponent(a0));
             return Call{result, RecordingHost::callText("IOTAFormEditor.GetSelComponent", a0)};
         }},
        {"GetCreateParent", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetCreateParent());
             return Call{result, RecordingHost::callText("IOTAFormEditor.GetCreateParent")};
         }},
        {"CreateComponent", []([[maybe_unused]] RecordingHost &h) {
             // CreateComponent has two versions in the facade. An IOTAComponent handle as the
             // first argument selects the form editor's, a QMetaObject pointer the form
             // designer's. The four ints at the end run from 13 to 16, so any two of them
             // exchanged would change the line.
             const InterfacePtr<IOTAComponent> a0 = h.object<IOTAComponent>();
             QString a1 = QStringLiteral("s1");
             int a2 = 13;
             int a3 = 14;
             int a4 = 15;
             int a5 = 16;
             const QString result = argText(TOTA::CreateComponent(a0, a1, a2, a3, a4, a5));
             return Call{result, RecordingHost::callText("IOTAFormEditor.CreateComponent", a0, a1, a2, a3, a4, a5)};
         }},
        {"GetFormResource", []([[maybe_unused]] RecordingHost &h) {
             QBuffer stream0;
             // The pointer is given its base type before the call, so the facade and callText both
             // receive a QIODevice *. The buffer is never opened in the entry; what counts is that
             // the same stream reaches the operation, and it lives until the text has been made.
             QIODevice *a0 = &stream0;
             TOTA::GetFormResource(a0);
             return Call{QString(), RecordingHost::callText("IOTAFormEditor.GetFormResource", a0)};
         }},
    }},
    {"IFormDesigner", {
        {"UniqueName", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             const QString result = argText(TOTA::UniqueName(a0));
             return Call{result, RecordingHost::callText("IFormDesigner.UniqueName", a0)};
         }},
        {"GetRoot", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetRoot());
             return Call{result, RecordingHost::callText("IFormDesigner.GetRoot")};
         }},
        {"CreateMethod", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             // The meta type of int stands for a type argument because it is always registered and
             // valid, while a default-constructed QMetaType would be invalid. The same type is
             // used where members further down ask for names by type.
             const QMetaType a1 = QMetaType::fromType<int>();
             const QString result = argText(TOTA::CreateMethod(a0, a1));
             return Call{result, RecordingHost::callText("IFormDesigner.CreateMethod", a0, a1)};
         }},
        {"GetMethodName", []([[maybe_unused]] RecordingHost &h) {
             // A default-made TMethod is enough, as the entry checks only that the value is passed
             // on. MethodFromAncestor gets the same one, so the two lines differ in the operation
             // name.
             const TMethod a0;
             const QString result = argText(TOTA::GetMethodName(a0));
             return Call{result, RecordingHost::callText("IFormDesigner.GetMethodName", a0)};
         }},
        {"GetMethods", []([[maybe_unused]] RecordingHost &h) {
             const QMetaType a0 = QMetaType::fromType<int>();
             // The lambda is first stored in a variable of type TGetStrProc, so that one and the
             // same callback object goes into the call and into the text. It ignores the string it
             // is given, so the outcome does not depend on whether it is called.
             const TGetStrProc a1 = [](const QString &) {};
             TOTA::GetMethods(a0, a1);
             return Call{QString(), RecordingHost::callText("IFormDesigner.GetMethods", a0, a1)};
         }},
        {"GetPrivateDirectory", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetPrivateDirectory());
             return Call{result, RecordingHost::callText("IFormDesigner.GetPrivateDirectory")};
         }},
        {"GetSelections", []([[maybe_unused]] RecordingHost &h) {
             // The selections object is handed in by the caller and the member returns nothing, so
             // GetSelections and SetSelections look the same from outside. The operation name is
             // the one thing in the line that shows the direction.
             const InterfacePtr<IDesignerSelections> a0 = h.object<IDesignerSelections>();
             TOTA::GetSelections(a0);
             return Call{QString(), RecordingHost::callText("IFormDesigner.GetSelections", a0)};
         }},
        {"MethodExists", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             const QString result = argText(TOTA::MethodExists(a0));
             return Call{result, RecordingHost::callText("IFormDesigner.MethodExists", a0)};
         }},
        {"RenameMethod", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             QString a1 = QStringLiteral("s1");
             TOTA::RenameMethod(a0, a1);
             return Call{QString(), RecordingHost::callText("IFormDesigner.RenameMethod", a0, a1)};
         }},
        {"SelectComponent", []([[maybe_unused]] RecordingHost &h) {
             // A raw pointer from the host, not an InterfacePtr, so it takes no part in handle
             // release at the end of the lambda. The entry does not delete it. The host outlives
             // the call, being declared before it in the test loop.
             QObject *a0 = h.owned<QObject>();
             TOTA::SelectComponent(a0);
             return Call{QString(), RecordingHost::callText("IFormDesigner.SelectComponent", a0)};
         }},
        {"SetSelections", []([[maybe_unused]] RecordingHost &h) {
             const InterfacePtr<IDesignerSelections> a0 = h.object<IDesignerSelections>();
             TOTA::SetSelections(a0);
             return Call{QString(), RecordingHost::callText("IFormDesigner.SetSelections", a0)};
         }},
        {"ShowMethod", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             TOTA::ShowMethod(a0);
             return Call{QString(), RecordingHost::callText("IFormDesigner.ShowMethod", a0)};
         }},
        {"GetComponentNames", []([[maybe_unused]] RecordingHost &h) {
             const QMetaType a0 = QMetaType::fromType<int>();
             const TGetStrProc a1 = [](const QString &) {};
             TOTA::GetComponentNames(a0, a1);
             return Call{QString(), RecordingHost::callText("IFormDesigner.GetComponentNames", a0, a1)};
         }},
        {"GetComponent", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             // GetComponent and GetObject below both turn a string into an answer, and
             // GetNameOfComponent and GetObjectName both go the other way, from a QObject. Within
             // each pair the arguments are of the same kind, so the expected operation name is
             // what prevents a mix-up.
             const QString result = argText(TOTA::GetComponent(a0));
             return Call{result, RecordingHost::callText("IFormDesigner.GetComponent", a0)};
         }},
        {"GetNameOfComponent", []([[maybe_unused]] RecordingHost &h) {
             QObject *a0 = h.owned<QObject>();
             const QString result = argText(TOTA::GetNameOfComponent(a0));
             return Call{result, RecordingHost::callText("IFormDesigner.GetNameOfComponent", a0)};
         }},
        {"GetObject", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             const QString result = argText(TOTA::GetObject(a0));
             return Call{result, RecordingHost::callText("IFormDesigner.GetObject", a0)};
         }},
        {"GetObjectName", []([[maybe_unused]] RecordingHost &h) {
             QObject *a0 = h.owned<QObject>();
             const QString result = argText(TOTA::GetObjectName(a0));
             return Call{result, RecordingHost::callText("IFormDesigner.GetObjectName", a0)};
         }},
        {"GetObjectNames", []([[maybe_unused]] RecordingHost &h) {
             const QMetaType a0 = QMetaType::fromType<int>();
             const TGetStrProc a1 = [](const QString &) {};
             TOTA::GetObjectNames(a0, a1);
             return Call{QString(), RecordingHost::callText("IFormDesigner.GetObjectNames", a0, a1)};
         }},
        {"MethodFromAncestor", []([[maybe_unused]] RecordingHost &h) {
             const TMethod a0;
             const QString result = argText(TOTA::MethodFromAncestor(a0));
             return Call{result, RecordingHost::callText("IFormDesigner.MethodFromAncestor", a0)};
         }},
        {"CreateComponent", []([[maybe_unused]] RecordingHost &h) {
             // The address of QObject's own static meta object is used, which exists as long as
             // the program and belongs to nobody here. This pointer type selects the designer's
             // version of CreateComponent; the ints at positions 2 to 5 are again 13 to 16.
             const QMetaObject *a0 = &QObject::staticMetaObject;
             QObject *a1 = h.owned<QObject>();
             int a2 = 13;
             int a3 = 14;
             int a4 = 15;
             int a5 = 16;
             const QString result = argText(TOTA::CreateComponent(a0, a1, a2, a3, a4, a5));
             return Call{result, RecordingHost::callText("IFormDesigner.CreateComponent", a0, a1, a2, a3, a4, a5)};
         }},
        {"IsComponentLinkable", []([[maybe_unused]] RecordingHost &h) {
             QObject *a0 = h.owned<QObject>();
             const QString result = argText(TOTA::IsComponentLinkable(a0));
             return Call{result, RecordingHost::callText("IFormDesigner.IsComponentLinkable", a0)};
         }},
        {"MakeComponentLinkable", []([[maybe_unused]] RecordingHost &h) {
             QObject *a0 = h.owned<QObject>();
             TOTA::MakeComponentLinkable(a0);
             return Call{QString(), RecordingHost::callText("IFormDesigner.MakeComponentLinkable", a0)};
         }},
        {"Revert", []([[maybe_unused]] RecordingHost &h) {
             QObject *a0 = h.owned<QObject>();
             // Index 0 of QObject's meta object is the property objectName, so a1 is a valid
             // property and belongs to the class of the object in a0. An index past the end would
             // give an invalid QMetaProperty.
             const QMetaProperty a1 = QObject::staticMetaObject.property(0);
             TOTA::Revert(a0, a1);
             return Call{QString(), RecordingHost::callText("IFormDesigner.Revert", a0, a1)};
         }},
        {"GetIsDormant", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetIsDormant());
             return Call{result, RecordingHost::callText("IFormDesigner.GetIsDormant")};
         }},
        {"HasInterface", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::HasInterface());
             return Call{result, RecordingHost::callText("IFormDesigner.HasInterface")};
         }},
        {"HasInterfaceMember", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             const QString result = argText(TOTA::HasInterfaceMember(a0));
             return Call{result, RecordingHost::callText("IFormDesigner.HasInterfaceMember", a0)};
         }},
        {"AddToInterface", []([[maybe_unused]] RecordingHost &h) {
             int a0 = 11;
             QString a1 = QStringLiteral("s1");
             // The third argument is a quint16 with the value 33, a different range from the 11 to
             // 16 of the ints and the 21 to 29 of the quint32 values. With its four arguments this
             // call picks the designer's AddToInterface, not the module's.
             quint16 a2 = 33;
             QString a3 = QStringLiteral("s3");
             TOTA::AddToInterface(a0, a1, a2, a3);
             return Call{QString(), RecordingHost::callText("IFormDesigner.AddToInterface", a0, a1, a2, a3)};
         }},
        {"GetProjectModules", []([[maybe_unused]] RecordingHost &h) {
             // The callback takes four strings, unlike the one-string TGetStrProc above, and does
             // nothing with them. Stored in a TGetModuleProc first, it is the same object for the
             // call and for the text.
             const TGetModuleProc a0 = [](const QString &, const QString &, const QString &, const QString &) {};
             TOTA::GetProjectModules(a0);
             return Call{QString(), RecordingHost::callText("IFormDesigner.GetProjectModules", a0)};
         }},
        {"GetAncestorDesigner", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetAncestorDesigner());
             return Call{result, RecordingHost::callText("IFormDesigner.GetAncestorDesigner")};
         }},
        {"IsSourceReadOnly", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::IsSourceReadOnly());
             return Call{result, RecordingHost::callText("IFormDesigner.IsSourceReadOnly")};
         }},
    }},
    {"INTAFormEditor", {
        {"GetNTAFormResource", []([[maybe_unused]] RecordingHost &h) {
             QBuffer stream0;
             // Both form editor interfaces have a GetFormResource operation that takes a stream,
             // so the facade calls this one GetNTAFormResource. The log line must start with
             // INTAFormEditor; with the IOTAFormEditor prefix the member would have gone to the
             // other interface.
             QIODevice *a0 = &stream0;
             TOTA::GetNTAFormResource(a0);
             return Call{QString(), RecordingHost::callText("INTAFormEditor.GetFormResource", a0)};
         }},
    }},
    {"IOTAThread", {
        {"AddNotifier", []([[maybe_unused]] RecordingHost &h) {
             const InterfacePtr<IOTAThreadNotifier> a0 = h.object<IOTAThreadNotifier>();
             const QString result = argText(TOTA::AddNotifier(a0));
             return Call{result, RecordingHost::callText("IOTAThread.AddNotifier", a0)};
         }},
        {"Evaluate", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             // The buffer is filled with zeros, so reading it as a C string stops at once instead
             // of running into undefined bytes. That matters because a1 is used again for the
             // expected text after the call.
             char buffer1[16] = {};
             char *a1 = buffer1;
             quint32 a2 = 23;
             // The two flags stand next to each other and have opposite values, so an exchange
             // shows in the log. The same goes for the last three numbers, 27, 28 and 29, which
             // share one type and could be reordered without an error from the compiler.
             bool a3 = false;
             bool a4 = true;
             const char *a5 = "text5";
             quint32 a6 = 27;
             quint32 a7 = 28;
             quint32 a8 = 29;
             const QString result = argText(TOTA::Evaluate(a0, a1, a2, a3, a4, a5, a6, a7, a8));
             return Call{result, RecordingHost::callText("IOTAThread.Evaluate", a0, a1, a2, a3, a4, a5, a6, a7, a8)};
         }},
        {"Modify", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             char buffer1[16] = {};
             char *a1 = buffer1;
             quint32 a2 = 23;
             // The last argument is an int and gets 14, while the quint32 before it gets 23. The
             // ranges are kept apart by type, so a number in a failing log line can be traced to
             // its argument by its value.
             int a3 = 14;
             const QString result = argText(TOTA::Modify(a0, a1, a2, a3));
             return Call{result, RecordingHost::callText("IOTAThread.Modify", a0, a1, a2, a3)};
         }},
        {"GetCallCount", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetCallCount());
             return Call{result, RecordingHost::callText("IOTAThread.GetCallCount")};
         }},
        {"GetCallHeader", []([[maybe_unused]] RecordingHost &h) {
             int a0 = 11;
             const QString result = argText(TOTA::GetCallHeader(a0));
             return Call{result, RecordingHost::callText("IOTAThread.GetCallHeader", a0)};
         }},
        {"GetCallPos", []([[maybe_unused]] RecordingHost &h) {
             // The index, the string and the last int are variables because the text is made from
             // them after the call. The member returns nothing, so whatever it reports to its
             // caller can come only through its arguments.
             int a0 = 11;
             QString a1 = QStringLiteral("s1");
             int a2 = 13;
             TOTA::GetCallPos(a0, a1, a2);
             return Call{QString(), RecordingHost::callText("IOTAThread.GetCallPos", a0, a1, a2)};
         }},
        {"GetCurrentFile", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetCurrentFile());
             return Call{result, RecordingHost::callText("IOTAThread.GetCurrentFile")};
         }},
        {"GetCurrentLine", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetCurrentLine());
             return Call{result, RecordingHost::callText("IOTAThread.GetCurrentLine")};
         }},
        {"GetContext", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetContext());
             return Call{result, RecordingHost::callText("IOTAThread.GetContext")};
         }},
        {"GetHandle", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetHandle());
             return Call{result, RecordingHost::callText("IOTAThread.GetHandle")};
         }},
        {"GetOSThreadID", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetOSThreadID());
             return Call{result, RecordingHost::callText("IOTAThread.GetOSThreadID")};
         }},
        {"GetState", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetState());
             return Call{result, RecordingHost::callText("IOTAThread.GetState")};
         }},
        {"RemoveThreadNotifier", []([[maybe_unused]] RecordingHost &h) {
             int a0 = 11;
             TOTA::RemoveThreadNotifier(a0);
             return Call{QString(), RecordingHost::callText("IOTAThread.RemoveNotifier", a0)};
         }},
    }},
    {"IOTAProcess", {
        {"AddNotifier", []([[maybe_unused]] RecordingHost &h) {
             // The process notifier is one more type that selects an overload of AddNotifier. The
             // thread, process and debugger rows each use this facade name with a different handle
             // type, and each expects its own object before the dot.
             const InterfacePtr<IOTAProcessNotifier> a0 = h.object<IOTAProcessNotifier>();
             const QString result = argText(TOTA::AddNotifier(a0));
             return Call{result, RecordingHost::callText("IOTAProcess.AddNotifier", a0)};
         }},
        {"GetThreadCount", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetThreadCount());
             return Call{result, RecordingHost::callText("IOTAProcess.GetThreadCount")};
         }},
        {"GetThread", []([[maybe_unused]] RecordingHost &h) {
             int a0 = 11;
             const QString result = argText(TOTA::GetThread(a0));
             return Call{result, RecordingHost::callText("IOTAProcess.GetThread", a0)};
         }},
        {"GetProcessId", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetProcessId());
             return Call{result, RecordingHost::callText("IOTAProcess.GetProcessId")};
         }},
        {"Pause", []([[maybe_unused]] RecordingHost &h) {
             TOTA::Pause();
             return Call{QString(), RecordingHost::callText("IOTAProcess.Pause")};
         }},
        {"ReadProcessMemory", []([[maybe_unused]] RecordingHost &h) {
             // The first number is a quint32 and the second an int, so they come from different
             // ranges, 21 and 12. If a member exchanged them, the implicit conversion would let it
             // compile, but the log line would have 12 in front.
             quint32 a0 = 21;
             int a1 = 12;
             int target2 = 0;
             void *a2 = &target2;
             const QString result = argText(TOTA::ReadProcessMemory(a0, a1, a2));
             return Call{result, RecordingHost::callText("IOTAProcess.ReadProcessMemory", a0, a1, a2)};
         }},
        {"RemoveProcessNotifier", []([[maybe_unused]] RecordingHost &h) {
             int a0 = 11;
             TOTA::RemoveProcessNotifier(a0);
             return Call{QString(), RecordingHost::callText("IOTAProcess.RemoveNotifier", a0)};
         }},
        {"Run", []([[maybe_unused]] RecordingHost &h) {
             const TOTARunMode a0 = static_cast<TOTARunMode>(2);
             TOTA::Run(a0);
             return Call{QString(), RecordingHost::callText("IOTAProcess.Run", a0)};
         }},
        {"SetCurrentThread", []([[maybe_unused]] RecordingHost &h) {
             // A thread handle goes in and nothing comes out. As with the other setters for
             // interfaces, the reference count after the call shows whether the facade has kept a
             // handle of its own beyond the call.
             const InterfacePtr<IOTAThread> a0 = h.object<IOTAThread>();
             TOTA::SetCurrentThread(a0);
             return Call{QString(), RecordingHost::callText("IOTAProcess.SetCurrentThread", a0)};
         }},
        {"Terminate", []([[maybe_unused]] RecordingHost &h) {
             TOTA::Terminate();
             return Call{QString(), RecordingHost::callText("IOTAProcess.Terminate")};
         }},
        {"WriteProcessMemory", []([[maybe_unused]] RecordingHost &h) {
             quint32 a0 = 21;
             int a1 = 12;
             int target2 = 0;
             // The pointer is to const here and to non-const for ReadProcessMemory, matching the
             // direction of the transfer. The other two arguments are equal in both entries, so
             // the operation name has to show that the write was not turned into a read.
             const void *a2 = &target2;
             const QString result = argText(TOTA::WriteProcessMemory(a0, a1, a2));
             return Call{result, RecordingHost::callText("IOTAProcess.WriteProcessMemory", a0, a1, a2)};
         }},
    }},
    {"IOTADebuggerServices", {
        {"AddNotifier", []([[maybe_unused]] RecordingHost &h) {
             const InterfacePtr<IOTADebuggerNotifier> a0 = h.object<IOTADebuggerNotifier>();
             const QString result = argText(TOTA::AddNotifier(a0));
             return Call{result, RecordingHost::callText("IOTADebuggerServices.AddNotifier", a0)};
         }},
        {"AttachProcess", []([[maybe_unused]] RecordingHost &h) {
             int a0 = 11;
             QString a1 = QStringLiteral("s1");
             TOTA::AttachProcess(a0, a1);
             return Call{QString(), RecordingHost::callText("IOTADebuggerServices.AttachProcess", a0, a1)};
         }},
        {"CreateProcess", []([[maybe_unused]] RecordingHost &h) {
             // Three strings of one type can be passed in any order without a compiler error.
             // Since s0, s1 and s2 have to appear in this order in the line, each misplaced
             // argument is seen.
             QString a0 = QStringLiteral("s0");
             QString a1 = QStringLiteral("s1");
             QString a2 = QStringLiteral("s2");
             TOTA::CreateProcess(a0, a1, a2);
             return Call{QString(), RecordingHost::callText("IOTADebuggerServices.CreateProcess", a0, a1, a2)};
         }},
        {"EnumerateRunningProcesses", []([[maybe_unused]] RecordingHost &h) {
             // The callback is a plain function pointer here, not a function object as in the
             // designer row. The pointer a1 refers to a local that nothing in the entry reads; it
             // has to arrive at the operation as the same address.
             const TEnumerateProcessesCallback a0 = &noProcess;
             int target1 = 0;
             void *a1 = &target1;
             QString a2 = QStringLiteral("s2");
             TOTA::EnumerateRunningProcesses(a0, a1, a2);
             return Call{QString(), RecordingHost::callText("IOTADebuggerServices.EnumerateRunningProcesses", a0, a1, a2)};
         }},
        {"GetAddressBkptCount", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetAddressBkptCount());
             return Call{result, RecordingHost::callText("IOTADebuggerServices.GetAddressBkptCount")};
         }},
        {"GetAddressBkpt", []([[maybe_unused]] RecordingHost &h) {
             int a0 = 11;
             const QString result = argText(TOTA::GetAddressBkpt(a0));
             return Call{result, RecordingHost::callText("IOTADebuggerServices.GetAddressBkpt", a0)};
         }},
        {"GetProcessCount", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetProcessCount());
             return Call{result, RecordingHost::callText("IOTADebuggerServices.GetProcessCount")};
         }},
        {"GetProcess", []([[maybe_unused]] RecordingHost &h) {
             int a0 = 11;
             const QString result = argText(TOTA::GetProcess(a0));
             return Call{result, RecordingHost::callText("IOTADebuggerServices.GetProcess", a0)};
         }},
        {"GetSourceBkptCount", []([[maybe_unused]] RecordingHost &h) {
             const QString result = argText(TOTA::GetSourceBkptCount());
             return Call{result, RecordingHost::callText("IOTADebuggerServices.GetSourceBkptCount")};
         }},
        {"GetSourceBkpt", []([[maybe_unused]] RecordingHost &h) {
             int a0 = 11;
             const QString result = argText(TOTA::GetSourceBkpt(a0));
             return Call{result, RecordingHost::callText("IOTADebuggerServices.GetSourceBkpt", a0)};
         }},
        {"LogString", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             TOTA::LogString(a0);
             return Call{QString(), RecordingHost::callText("IOTADebuggerServices.LogString", a0)};
         }},
        {"NewAddressBreakpoint", []([[maybe_unused]] RecordingHost &h) {
             quint32 a0 = 21;
             quint32 a1 = 22;
             // Four arguments of three kinds: two quint32 values, 21 and 22, which could be
             // exchanged unnoticed if they were equal, then an enum made by a cast, and a process
             // handle that lives until the text is made.
             const TOTAAccessType a2 = static_cast<TOTAAccessType>(2);
             const InterfacePtr<IOTAProcess> a3 = h.object<IOTAProcess>();
             const QString result = argText(TOTA::NewAddressBreakpoint(a0, a1, a2, a3));
             return Call{result, RecordingHost::callText("IOTADebuggerServices.NewAddressBreakpoint", a0, a1, a2, a3)};
         }},
        {"NewModuleBreakpoint", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             // The process handle comes last in all three entries that make a breakpoint, after
             // the data that say where it is to be. Each entry asks the host for its own handle,
             // so none depends on another having run.
             const InterfacePtr<IOTAProcess> a1 = h.object<IOTAProcess>();
             const QString result = argText(TOTA::NewModuleBreakpoint(a0, a1));
             return Call{result, RecordingHost::callText("IOTADebuggerServices.NewModuleBreakpoint", a0, a1)};
         }},
        {"NewSourceBreakpoint", []([[maybe_unused]] RecordingHost &h) {
             QString a0 = QStringLiteral("s0");
             int a1 = 12;
             const InterfacePtr<IOTAProcess> a2 = h.object<IOTAProcess>();
             const QString result = argText(TOTA::NewSourceBreakpoint(a0, a1, a2));
             return Call{result, RecordingHost::callText("IOTADebuggerServices.NewSourceBreakpoint", a0, a1, a2)};
         }},
        {"RemoveDebuggerNotifier", []([[maybe_unused]] RecordingHost &h) {
             int a0 = 11;
             TOTA::RemoveDebuggerNotifier(a0);
             return Call{QString(), RecordingHost::callText("IOTADebuggerServices.RemoveNotifier", a0)};
         }},
        {"SetCurrentProcess", []([[maybe_unused]] RecordingHost &h) {
             const InterfacePtr<IOTAProcess> a0 = h.object<IOTAProcess>();
             TOTA::SetCurrentProcess(a0);
             return Call{QString(), RecordingHost::callText("IOTADebuggerServices.SetCurrentProcess", a0)};
         }},
    }},
};

// Holds no state of its own; it only ties the Row parameter to the test. Each row becomes one
// test, so a failure in one host object leaves the results of the others separate, while the
// members of a row share a test.
class FacadeRow : public testing::TestWithParam<Row> {};

// Each member calls the operation of its name once, last, with the arguments it was given,
// and hands back what the operation answered; every handle it took on the way is released,
// also when the operation fails.
TEST_P(FacadeRow, MembersCallTheirOperationWithTheirArgumentsUnchanged) {
    for (const Member &member : GetParam().members) {
        // The members of a row run in one test, so a failed check would not say which of them it
        // concerns. The trace adds the member's name to each failure within this pass of the loop,
        // and the EXPECT checks let the remaining members run after it.
        SCOPED_TRACE(member.name);
        // A new host for every member starts with its own log, so an operation recorded for an
        // earlier member cannot satisfy the check of a later one. The failing setting made at the
        // end of a pass disappears with it too.
        RecordingHost host;
        // The count is taken before the call and used as the base for both runs. Comparing with
        // it, and not with zero, leaves room for references that the host holds from the start.
        const int held = host.references();
        const Call call = member.call(host);
        // Counting the whole line checks name and arguments together: a result of 0 means another
        // operation or changed arguments, and 2 means the member called it twice. On failure the
        // full log is printed, so the line that was written can be compared with the expected one.
        EXPECT_EQ(host.calls.count(call.expected), 1) << host.calls.join('\n').toStdString();
        // Calls before the expected one are allowed, since a member may have to ask the host for
        // the object first, but none may follow it. If the log is empty, value(-1) returns an
        // empty string and the check fails, where an index access would be out of bounds.
        EXPECT_EQ(host.calls.value(host.calls.size() - 1), call.expected);
        EXPECT_EQ(call.result, host.lastResult);
        // The lambda has returned, so its own handles are gone. A higher count than before would
        // mean that a handle obtained on the way to the operation was never let go.
        EXPECT_EQ(host.references(), held);

        // Cuts the line at its first parenthesis: a line that begins with IOTAModule.Save and then
        // has its arguments in parentheses gives just IOTAModule.Save. Without a parenthesis
        // indexOf gives -1, and left returns the whole text for a negative length. The arguments
        // must go, because the second run makes new ones whose text may differ.
        host.failing = call.expected.left(call.expected.indexOf(QLatin1Char('(')));
        // The same entry runs again on the same host. The exception has to come out of the facade
        // call, so the lambda never gets as far as building its Call, and a member that swallowed
        // the failure and returned a default answer would fail here. Types derived from Exception
        // are accepted too.
        EXPECT_THROW(member.call(host), Exception);
        // Leaving by an exception skips the normal end of the member, so handles are released only
        // if their destructors do it during unwinding. The base is the same as for the first run,
        // which had already returned to it.
        EXPECT_EQ(host.references(), held);
    }
}

// Makes one test for each row and uses the object as the last part of its name, as in
// Facade/FacadeRow.MembersCallTheirOperationWithTheirArgumentsUnchanged/IOTAModule. A single host
// object can thus be chosen with a test filter, and a row added to the table becomes a test
// without any change here.
INSTANTIATE_TEST_SUITE_P(Facade, FacadeRow, testing::ValuesIn(rows),
                         [](const auto &info) { return std::string(info.param.object); });

} // namespace
