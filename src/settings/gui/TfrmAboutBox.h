#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The about box of the control panel: product, version, rights and two links. Each link label's
// hint holds its target; a click hands the target to the desktop.
class TfrmAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAboutBox(QWidget *parent = nullptr);

    // Escape closes the box with OK, as Enter does.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Label4Click(QObject *Sender);

    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QPushButton *Button1 = nullptr;
};

extern TfrmAboutBox *frmAboutBox;
