#pragma once

#include "platform/gui/ElidedLabel.h"
#include "platform/ota/Services.h"
#include "worklog/WorkLogEntry.h"
#include "worklog/WorkLogFile.h"

#include <QDialog>

#include <functional>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The log entry dialog; created for one use, shown modally and freed. Creation stamps the date
// and time and finds the project, unit and user; OK appends the entry to the project's work
// log, or rewrites entry logentrypos when that is set. Between creation and show an opener may
// set the value labels, the hidden date and time labels, the memo, Label2 and logentrypos:
// what they then show is what OK writes.
class TfrmEntryLog : public QDialog {
    Q_OBJECT

public:
    // Throws ENoCurrentProject when the host has no single current project, and EInOutError
    // when the missing log cannot be created.
    explicit TfrmEntryLog(QWidget *parent = nullptr);

    // The memo's text with its lines ending in CR LF, as the stored entry's expand gives it.
    QString memoText() const;
    void setMemoText(const QString &text);

    // OK writes the entry first; when that fails the user is told why and the dialog stays
    // open with the text intact. Every close saves the position while positions are saved.
    void done(int result) override;
    // Set by an opener that checks the entry before OK rewrites it: called in place of the
    // rewrite, it writes the entry itself, and gives false when it wrote nothing and told the
    // user why; the dialog then closes as cancelled.
    std::function<bool(const WorkLogEntry &entry)> rewriteEntry;
    // The number of the entry OK wrote; 0 until then.
    qint32 writtenNumber() const { return m_written; }
    // Places the window before it first shows, where the last close left it.
    void setVisible(bool visible) override;

    // Which project the log belongs to. They read nothing of a dialog, so the review calls
    // them while no entry dialog is open; nothing is cached between calls.
    // The active project of an open project group, else the one open project; none when no
    // project or several are open.
    static InterfacePtr<IOTAProject> GetCurrentProject();
    // The current project's file name without folder, lower-cased; empty when there is none.
    static QString getprojectname();
    // The current project's work log file. Throws ENoCurrentProject when there is none.
    static QString getfullpathINI();
    // The unit being edited: the caption of the host's frontmost unit window without ".pas";
    // else getprojectname().
    static QString getSelectedUnit();
    // The caret's line, from 1, in the editor of the unit getSelectedUnit() names; 0 when no
    // editor of the host shows that unit.
    static int getSelectedUnitLine();

    QLabel *Label2;
    ElidedLabel *projectLabel;
    ElidedLabel *unitLabel;
    QLabel *userLabel;
    QLabel *datetimestampLabel;
    QLabel *datestampLabel;
    QLabel *timestampLabel;
    QPlainTextEdit *Memo1;
    QPushButton *Button1; // OK
    QPushButton *Button2; // Cancel

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The header, the value lines and the lines and buttons at the foot follow the window's
    // width; the memo takes what the window grows.
    void resizeEvent(QResizeEvent *event) override;

private:
    // The caption of the host's frontmost unit window; empty when none shows.
    static QString selectedUnitCaption();
    void createControls();
    void FormCreate();
    void placeWindow();
    void FormShow();
    bool Memo1KeyPress(int key);
    enum class Written { Yes, Nothing, Failed };
    Written writeEntry();
    void FormClose();

    QWidget *m_header;
    QLabel *m_title;
    QFrame *m_topLine;
    QFrame *m_bottomLine;
    WorkLogFile m_log;
    QString m_moment; // stamped at creation with the date and time labels
    // The caret's line at creation, written only while the unit stays the one it was found in.
    int m_line = 0;
    QString m_lineUnit;
    qint32 m_written = 0;
};

extern TfrmEntryLog *frmEntryLog;
// The entry OK rewrites; 0 appends a new one. Every creation of the dialog sets it to 0.
extern qint32 logentrypos;
