/*
 * Inspects a window from inside its own process and returns one line of text per finding, so an
 * empty list means nothing was found. Names come from Qt's accessibility tree, label contrast from
 * a rendered image, field contrast from palettes, and cut text from font metrics set against the
 * label's size. The label and field checks ask for visibility relative to the window, so for them
 * the window itself need not be on screen.
 */
#include "support/WindowReading.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include <cmath>

namespace WindowReading {

namespace {

// The roles that must carry a name. Others fall to the default and are merely passed through by
// walk() on the way to their children.
bool isControl(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Table:
    case QAccessible::Tree:
        return true;
    default:
        return false;
    }
}

// Visits the tree from the top down and adds a line for a control whose name is empty or changes
// when trimmed: 'Print ' is reported, 'Print' is not. An invisible node ends its whole branch, and
// the depth limit bounds the recursion.
void walk(QAccessibleInterface *node, int depth, QStringList *found) {
    if (!node || depth > 32 || node->state().invisible)
        return;
    const QString name = node->text(QAccessible::Name);
    if (isControl(node->role()) && (name.isEmpty() || name.trimmed() != name)) {
        // An accessible node need not stand for a QObject; its object name is then left empty.
        const QObject *object = node->object();
        found->append(QStringLiteral("%1 %2 '%3'")
                          .arg(int(node->role()))
                          .arg(object ? object->objectName() : QString(), name));
    }
    // Rows and cells of a table are its own; the table itself is what is named.
    if (node->role() == QAccessible::Table || node->role() == QAccessible::Tree)
        return;
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), depth + 1, found);
}

// Relative luminance as WCAG defines it, from 0 for black to 1 for white: each channel is made
// linear first, then weighted.
double luminance(QRgb colour) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        // Near black the curve is a straight line: values up to 10 (10 / 255 = 0.0392) are
        // divided, those from 11 (0.0431) take the power.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
           0.0722 * channel(qBlue(colour));
}

// The order of the colours does not matter. Black and white give 1.05 / 0.05 = 21, equal colours
// give 1.
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

QStringList badlyNamedControls(QWidget &window) {
    QStringList found;
    walk(QAccessible::queryAccessibleInterface(&window), 0, &found);
    return found;
}

QStringList faintLabels(QWidget &window) {
    // RGB32 carries no transparency, so pixels of equal colour share one key in counts.
    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The image is in device pixels, widget geometry in logical ones: at a ratio of 2, a label of
    // 80x16 at (10, 20) is read as 160x32 at (20, 40).
    const qreal ratio = image.devicePixelRatio();
    QStringList found;
    for (QLabel *label : window.findChildren<QLabel *>()) {
        if (!label->isVisibleTo(&window) || label->text().trimmed().isEmpty() ||
            label->width() == 0)
            continue;
        const QRect area(label->mapTo(&window, QPoint(0, 0)) * ratio, label->size() * ratio);
        // What is behind the text is the colour most of the label shows; the text, the pixel
        // that differs most from it.
        QHash<QRgb, int> counts;
        // Clipped, because pixel() must not be asked for a position outside the image.
        const QRect inside = area.intersected(image.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x)
                ++counts[image.pixel(x, y)];
        }
        QRgb ground = 0;
        int most = -1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > most) {
                most = it.value();
                ground = it.key();
            }
        }
        // The least a contrast can be, so a label drawn in a single colour is reported with 1.00.
        double best = 1.0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            best = std::max(best, contrast(it.key(), ground));
        // Grey 119 on white reaches 4.48 and is reported; grey 118 reaches 4.54 and is not.
        if (best < 4.5)
            found.append(QStringLiteral("%1 '%2' %3")
                             .arg(label->objectName(), label->text())
                             .arg(best, 0, 'f', 2));
    }
    return found;
}

QStringList faintFields(QWidget &window) {
    QStringList found;
    for (QWidget *field : window.findChildren<QWidget *>()) {
        if (!field->isVisibleTo(&window) ||
            !(qobject_cast<QLineEdit *>(field) || qobject_cast<QPlainTextEdit *>(field)))
            continue;
        // The palette is asked rather than the pixels, so a field that is empty at the moment is
        // judged too, by its Active colours whatever state it is in.
        const QPalette &palette = field->palette();
        const double ratio = contrast(palette.color(QPalette::Active, QPalette::Text).rgb(),
                                      palette.color(QPalette::Active, QPalette::Base).rgb());
        if (ratio < 4.5)
            found.append(QStringLiteral("%1 %2").arg(field->objectName()).arg(ratio, 0, 'f', 2));
    }
    return found;
}

QStringList cutLabels(QWidget &window) {
    QStringList found;
    for (QLabel *label : window.findChildren<QLabel *>()) {
        const QString text = label->text();
        // The measure below holds only for plain text on lines that do not wrap, so other labels
        // are passed over.
        if (!label->isVisibleTo(&window) || text.isEmpty() || label->wordWrap() ||
            label->textFormat() == Qt::RichText || Qt::mightBeRichText(text) ||
            label->inherits("ElidedLabel"))
            continue;
        // What the text needs as drawn at the window's scale, in device pixels made logical.
        const QFontMetricsF metrics(label->font(), label);
        qreal width = 0;
        const QStringList lines = text.split(u'\n');
        // The widest line decides. Each & is taken out first, as a mnemonic mark has no width of
        // its own.
        for (const QString &line : lines)
            width = std::max(width, metrics.horizontalAdvance(QString(line).remove(u'&')));
        // Rounded up, since even a fraction of a pixel missing cuts the text: two lines, the wider
        // 80.3 wide and each 15.2 high, need 81x32.
        const QSize needed(int(std::ceil(width)),
                           int(std::ceil(metrics.height())) * int(lines.size()));
        const QSize has = label->contentsRect().size();
        if (has.width() < needed.width() || has.height() < needed.height())
            found.append(QStringLiteral("%1 '%2' needs %3x%4 has %5x%6")
                             .arg(label->objectName(), text)
                             .arg(needed.width())
                             .arg(needed.height())
                             .arg(has.width())
                             .arg(has.height()));
    }
    return found;
}

QPalette darkPalette() {
    QPalette dark;
    // Without a colour group, setColor() sets the role for all groups, so inactive and disabled
    // widgets get the same colours as active ones.
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::BrightText, Qt::red);
    dark.setColor(QPalette::Link, QColor(42, 130, 218));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::ToolTipBase, QColor(53, 53, 53));
    dark.setColor(QPalette::ToolTipText, Qt::white);
    dark.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    return dark;
}

} // namespace WindowReading
