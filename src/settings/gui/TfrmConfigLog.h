#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;

// The control panel; created for one use, shown modally and freed. OK writes the settings and
// applies them at once: the hot keys take their new shortcuts and the position switch changes.
class TfrmConfigLog : public QDialog {
    Q_OBJECT

public:
    explicit TfrmConfigLog(QWidget *parent = nullptr);

    void done(int result) override;

    void setVisible(bool visible) override;

private:
    void setupHeader();
    void setupPages();
    void setupButtons();
    void setupTabOrder();
    void FormCreate();
    void FormShow();
    void TreeView1Click();
    void RadioButton1Click(QObject *Sender);
    void Button2Click();
    // False, with the user told why, when the settings cannot be taken as they are.
    bool FormClose();
    void applyShortcuts();
    // Throws EInOutError when the store cannot be written.
    void writeSettings();

    QTreeWidget *TreeView1 = nullptr;
    QStackedWidget *Notebook1 = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QComboBox *ComboBox2 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button4 = nullptr;
    // The shortcut texts as stored, kept for a list that cannot show them.
    QString m_storedNewlogShortcut;
    QString m_storedLogreviewShortcut;
};

extern TfrmConfigLog *frmConfigLog;
