#include "review/gui/LogExport.h"

#include "expert/ExpertState.h"
#include "platform/gui/StringGrid.h"
#include "platform/gui/UserInterface.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/LowerCase.h"
#include "review/ExportWriter.h"
#include "review/gui/TfrmReviewLog.h"
#include "review/LogGridModel.h"
#include "review/ReviewText.h"
#include "worklog/gui/TfrmEntryLog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace {

const QString caption = QStringLiteral("Jotrix Expert");
// Made when asked: the language's catalogue is in place by then.
QString dialogTitle() {
    return QCoreApplication::translate("LogExport", "Jotrix: Export log details");
}

// What the grid shows, rows 1 to the last, and what the report's heading names.
ExportDetails displayedDetails(const TfrmReviewLog &window) {
    ExportDetails details;
    const InterfacePtr<IOTAProject> project = TfrmEntryLog::GetCurrentProject();
    details.projectFileName = project ? LowerCase(project->GetFileName()) : QString();
    details.projectName = TfrmEntryLog::getprojectname();
    details.reportStamp = reportStamp(Now());
    details.order = window.ComboBox1->currentText() + u' ' + window.ComboBox2->currentText();
    details.filter = window.filterText();

    const StringGrid &grid = *window.logGrid;
    // The moment a workbook writes as a date is not a cell of the grid: it is its row's.
    const auto *model = qobject_cast<const LogGridModel *>(grid.model());
    const int rows = grid.RowCount();
    details.rows.reserve(rows - StringGrid::FixedRows);
    for (int row = StringGrid::FixedRows; row < rows; ++row) {
        ExportRow cells{grid.Cells(0, row), grid.Cells(1, row), grid.Cells(2, row),
                        grid.Cells(3, row), grid.Cells(4, row)};
        const qsizetype index = row - StringGrid::FixedRows;
        if (model && index < model->shownCount()) {
            cells.day = model->rows().day(model->shownPosition(index));
            cells.msecs = model->rows().msecs(model->shownPosition(index));
        }
        details.rows.append(std::move(cells));
    }
    return details;
}

// The types the save dialog offers, and the extension each gives a name typed without one.
struct FileType {
    const char *filter;
    const char *extension;
};
constexpr FileType fileTypes[] = {{"Text files (*.txt)", "txt"},
                                  {"Comma Separated Value files (*.csv)", "csv"},
                                  {"Excel Spreadsheet files (*.xls)", "xls"},
                                  {"Excel Workbook files (*.xlsx)", "xlsx"},
                                  {"All files (*)", "txt"}};
constexpr int allFiles = 4;

bool sameFile(const QString &a, const QString &b) {
    const QFileInfo first(a), second(b);
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}

// The files of the project an export must never replace, with what to call them.
QList<std::pair<QString, QString>> projectOwnFiles() {
    QList<std::pair<QString, QString>> files;
    if (const InterfacePtr<IOTAProject> project = TfrmEntryLog::GetCurrentProject()) {
        files.append(
            {project->GetFileName(), QCoreApplication::translate("LogExport", "the project file")});
        files.append({TfrmEntryLog::getfullpathINI(),
                      QCoreApplication::translate("LogExport", "the project's work log")});
    }
    return files;
}

UserInterface::SaveRequest saveRequest() {
    UserInterface::SaveRequest request;
    request.caption = dialogTitle();
    for (const FileType &type : fileTypes) {
        request.filters.append(QLatin1StringView(type.filter));
        request.extensions.append(
            &type == &fileTypes[allFiles] ? QString() : QString(QLatin1StringView(type.extension)));
    }
    request.filterIndex = 0;
    // The project's name with the type's extension: never the project file itself.
    request.fileName = QFileInfo(TfrmEntryLog::getprojectname()).completeBaseName() + u'.' +
                       request.extensions.at(request.filterIndex);
    request.folder = lastExportFolder;
    if (request.folder.isEmpty()) {
        if (const InterfacePtr<IOTAProject> project = TfrmEntryLog::GetCurrentProject())
            request.folder = QFileInfo(project->GetFileName()).absolutePath();
    }
    return request;
}

// A name typed without an extension takes the chosen type's, and that name is asked about
// too, as the dialog asks about the names it is given.
bool addTypeExtension(TfrmReviewLog &window, QString &fileName, int filterIndex) {
    if (QFileInfo(fileName).fileName().contains(u'.'))
        return true;
    const int type = filterIndex >= 0 && filterIndex < int(std::size(fileTypes)) ? filterIndex : 0;
    fileName += u'.' + QLatin1StringView(fileTypes[type].extension);
    if (!QFileInfo::exists(fileName))
        return true;
    return UserInterface::current().messageBox(
               &window, QMessageBox::Warning, dialogTitle(),
               QCoreApplication::translate("LogExport",
                                           "%1 already exists.\nDo you want to replace it?")
                   .arg(QDir::toNativeSeparators(fileName)),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// The file to export to, or an empty text when the user gave up. A project's own file is
// refused and the dialog shown again.
QString chooseExportFile(TfrmReviewLog &window) {
    UserInterface &ui = UserInterface::current();
    UserInterface::SaveRequest request = saveRequest();
    const QList<std::pair<QString, QString>> ownFiles = projectOwnFiles();
    for (;;) {
        const UserInterface::SaveChoice choice = ui.saveFileName(&window, request);
        QString fileName = choice.fileName;
        if (fileName.isEmpty() || !addTypeExtension(window, fileName, choice.filterIndex))
            return QString();
        const auto own = std::find_if(ownFiles.begin(), ownFiles.end(), [&](const auto &file) {
            return sameFile(file.first, fileName);
        });
        if (own == ownFiles.end()) {
            lastExportFolder = QFileInfo(fileName).absolutePath();
            return fileName;
        }
        ui.messageBox(
            &window, QMessageBox::Warning, dialogTitle(),
            QCoreApplication::translate(
                "LogExport", "%1 is %2: the export would replace it.\nChoose another name.")
                .arg(QDir::toNativeSeparators(fileName), own->second));
        request.folder = QFileInfo(fileName).absolutePath();
    }
}

} // namespace

void exportLog(TfrmReviewLog &window) {
    const QString fileName = chooseExportFile(window);
    if (fileName.isEmpty())
        return;

    UserInterface &ui = UserInterface::current();
    const ExportFormat format = exportFormatOf(fileName);
    bool written = false;
    QString error;
    QString changed;
    {
        const BusyCursor busy;
        const ExportDetails details = displayedDetails(window);
        ExportWriter writer(details);
        written = writer.writeFile(fileName, format);
        error = writer.errorString();
        changed = writer.changedEntriesText();
    }
    if (!written) {
        ui.messageBox(&window, QMessageBox::Critical, caption, error);
        return;
    }
    ui.messageBox(&window, QMessageBox::Information, caption,
                  QCoreApplication::translate(
                      "LogExport", "Selected log details successfully exported.\n\n%1 written as "
                                   "a %2.")
                          .arg(QDir::toNativeSeparators(fileName), exportFormatName(format)) +
                      (changed.isEmpty() ? QString() : QStringLiteral("\n\n") + changed));
}
