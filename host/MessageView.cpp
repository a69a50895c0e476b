/*
 * Stores each message as a list row with its kind in the item's data, by which clear later selects
 * rows.
 */
#include "MessageView.h"

namespace {
constexpr int kindRole = Qt::UserRole;
}

MessageView::MessageView(QWidget *parent)
    : QListWidget(parent) {
    setObjectName(QStringLiteral("MessageView"));
}

void MessageView::addMessage(Kind kind, const QString &text) {
    auto *item = new QListWidgetItem(text, this);
    item->setData(kindRole, kind);
    if (kind == Title) {
        QFont bold = font();
        bold.setBold(true);
        item->setFont(bold);
    }
    scrollToItem(item);
    emit messageAdded();
}

void MessageView::clear(Kind kind) {
    // Runs from the end because taking out a row moves the later ones up; going forward would skip
    // the row after each removal.
    for (int i = count() - 1; i >= 0; --i) {
        if (item(i)->data(kindRole).toInt() == kind)
            delete takeItem(i);
    }
}

QStringList MessageView::texts() const {
    QStringList result;
    for (int i = 0; i < count(); ++i)
        result.append(item(i)->text());
    return result;
}
