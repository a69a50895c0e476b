/*
 * Reads the state of the host's editor through the edit control's properties, looked up by name at
 * run time, and finds host objects by name. A getter goes through one path: GetEditor locates the
 * control, TmProp::GetPropByName finds the property, and the value is converted to int or QString.
 * Nothing is cached, so each getter searches again and reflects the window found at that moment.
 * Without an editor the getters throw rather than return a default.
 */
#include "expert/TOTA.h"

#include "expert/TmProp.h"
#include "platform/gui/Components.h"
#include "platform/ota/Expert.h"

#include <QCoreApplication>
#include <QObject>

QObject *TOTA::GetEditor() {
    // Only the first edit window counts, whether it has an editor or not.
    for (QObject *component : Components::Owned(Application)) {
        if (component->objectName().startsWith(QLatin1String("EditWindow_"))) {
            if (QObject *editor = Components::Find(component, QStringLiteral("Editor")))
                return editor;
            break;
        }
    }
    throw Exception(QCoreApplication::translate("TOTA", "Sorry, no EditWindow available"));
}

namespace {

// The editor control's property of that name; a control without it reads as 0 or empty.
QVariant editorProperty(const char *name) {
    QObject *editor = TOTA::GetEditor();
    const QMetaProperty property = TmProp::GetPropByName(editor, QLatin1String(name));
    return property.isValid() ? property.read(editor) : QVariant();
}

// A missing property gives an invalid QVariant, whose toInt() is 0, so a caller can't tell that
// from a real 0.
int ordinal(const char *name) {
    return editorProperty(name).toInt();
}

QString text(const char *name) {
    return editorProperty(name).toString();
}

// Only ASCII counts: an accented letter ends a word just as a space does.
bool isWordCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_';
}

} // namespace

int TOTA::GetCaretX() {
    return ordinal("CaretX");
}

int TOTA::GetCaretY() {
    return ordinal("CaretY");
}

int TOTA::GetCharXIndex() {
    return ordinal("CharXIndex");
}

QString TOTA::GetLineText() {
    return text("LineText");
}

QString TOTA::GetHotlinkText() {
    return text("HotlinkText");
}

int TOTA::GetLineCount() {
    return ordinal("LineCount");
}

int TOTA::GetLinesInWindow() {
    return ordinal("LinesInWindow");
}

int TOTA::GetSearchAfter() {
    return ordinal("SearchAfter");
}

int TOTA::GetSearchBegin() {
    return ordinal("SearchBegin");
}

int TOTA::GetTopLine() {
    return ordinal("TopLine");
}

QString TOTA::GetWordAtCaret() {
    // The caret column counts from 1 and the string from 0. In "int foo_1;" column 6 is index 5,
    // an "o"; start moves back to 4, end moves on to 9, and mid(4, 5) gives "foo_1". Column 10 is
    // the semicolon and gives an empty word.
    const QString line = GetLineText();
    const qsizetype x = GetCaretX(); // from 1
    if (x < 1 || x > line.size() || !isWordCharacter(line.at(x - 1)))
        return {};
    qsizetype start = x - 1;
    while (start > 0 && isWordCharacter(line.at(start - 1)))
        --start;
    qsizetype end = x;
    while (end < line.size() && isWordCharacter(line.at(end)))
        ++end;
    return line.mid(start, end - start);
}

QObject *TOTA::GetIdeObjectByName(const QString &name) {
    return GetObjectByName(Application, name);
}

QObject *TOTA::GetObjectByName(QObject *root, const QString &name) {
    QObject *found = nullptr;
    ScanForComponents(root, name, found);
    return found;
}

// Depth first: the root's own lookup comes before any descent. Each call overwrites found, null on
// a miss, so the test after each recursion is what keeps a hit from being replaced by the next
// branch.
void TOTA::ScanForComponents(QObject *root, const QString &name, QObject *&found) {
    found = Components::Find(root, name);
    if (found)
        return;
    for (QObject *component : Components::Owned(root)) {
        ScanForComponents(component, name, found);
        if (found)
            return;
    }
}
