#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

// The review's find bar under the grid: hidden until opened, it asks for the text sought as
// it is typed and for the next and previous match, and says which match of how many is selected, or
// that nothing matches. Escape in it closes it. The window does the finding.
class LogFindBar : public QWidget {
    Q_OBJECT

public:
    explicit LogFindBar(QWidget *parent = nullptr);

    QString text() const;
    // Shows the bar with its text selected, ready to be typed over.
    void open();
    // "n of m" while the selected row is match n of m, "m matches" while it is none of them;
    // with text but no match, "not found" and the field marked.
    void setMatches(qsizetype ordinal, qsizetype total);

    QLineEdit *findEdit;
    QToolButton *previousButton;
    QToolButton *nextButton;
    QLabel *matchesLabel;
    QToolButton *closeButton;

signals:
    // The text changed as the user typed: find it from the selected row on.
    void textEdited(const QString &text);
    void nextRequested();
    void previousRequested();
    // The bar was closed; the window gives the focus back to the grid.
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void hideBar();
};
