#include "settings/gui/TfrmAboutBox.h"

#include "platform/desktop/ShellOpen.h"
#include "settings/gui/WindowPositions.h"
#include "settings/SettingsStore.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QUrl>

TfrmAboutBox *frmAboutBox = nullptr;

namespace {

const QString webAddress = QStringLiteral("https://jotrix.example.org/");
const QString mailAddress = QStringLiteral("jotrix@example.org");
constexpr int TargetLimit = 255; // the most of a link target handed on
// Where the drawing starts inside the picture; left of it the picture is a plain ground for text.
constexpr int pictureDrawingOffset = 166;

// Sizes in pixels, so the box keeps its layout whatever the desktop's font size.
QFont pixelFont(const QWidget *widget, int pixels, bool bold) {
    QFont font = widget->font();
    font.setFamily(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, int x, int y,
                 const QFont &font) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QString mailLink(const QString &address) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    return url.toString();
}

} // namespace

TfrmAboutBox::TfrmAboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("TfrmAboutBox"));
    setWindowTitle(tr("About Jotrix Expert"));
    setFixedSize(380, 221);
    // The texts stand on the picture's own light ground, whatever the desktop's palette: the box
    // takes that ground's colours, dark texts and links on white, in every palette.
    QPalette ground = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        ground.setColor(group, QPalette::Window, Qt::white);
        ground.setColor(group, QPalette::WindowText, Qt::black);
    }
    setPalette(ground);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap(QStringLiteral(":/settings/aboutbox.png")));
    Image1->move(78, 2);
    Image1->adjustSize();

    const QFont plain = pixelFont(this, 11, false);
    Label1 = addLabel(this, QStringLiteral("Label1"), QStringLiteral("Jotrix Expert"), 14, 42,
                      pixelFont(this, 16, true));
    Label2 = addLabel(this, QStringLiteral("Label2"), tr("Version 1.0"), 16, 60,
                      pixelFont(this, 11, true));
    Label3 = addLabel(this, QStringLiteral("Label3"), tr("Copyright © the Jotrix contributors"), 14,
                      94, plain);
    Label4 = addLabel(this, QStringLiteral("Label4"), webAddress, 14, 130, plain);
    Label4->setToolTip(webAddress);
    Label5 =
        addLabel(this, QStringLiteral("Label5"), tr("Comments and suggestions to"), 14, 146, plain);
    // Beside the words that lead to it where it clears the picture's drawing, else on the line
    // under them: the address must neither cover the picture nor reach the frame.
    const int mailLeft = qMax(160, Label5->x() + Label5->sizeHint().width() + 3);
    Label6 = addLabel(this, QStringLiteral("Label6"), mailAddress, mailLeft, 146, plain);
    if (Label6->geometry().right() >= Image1->x() + pictureDrawingOffset)
        Label6->move(Label5->x(), Label5->geometry().bottom() + 2);
    Label6->setToolTip(mailLink(mailAddress));
    for (QLabel *link : {Label4, Label6}) {
        link->setCursor(Qt::PointingHandCursor);
        // Reachable with Tab and opened with Space, like a link of a web page.
        link->setFocusPolicy(Qt::TabFocus);
        link->setStyleSheet(QStringLiteral(
            "QLabel { color: #0000c0; } "
            "QLabel:focus { background: palette(highlight); color: palette(highlighted-text); }"));
        link->installEventFilter(this);
    }

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(plain);
    Button1->setGeometry(150, 182, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    setTabOrder(Button1, Label4);
    setTabOrder(Label4, Label6);
    Button1->setFocus();
}

void TfrmAboutBox::reject() {
    accept();
}

bool TfrmAboutBox::eventFilter(QObject *watched, QEvent *event) {
    auto *link = qobject_cast<QLabel *>(watched);
    if (link && (link == Label4 || link == Label6)) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton &&
                link->rect().contains(mouse->position().toPoint())) {
                Label4Click(link);
                return true;
            }
        } else if (event->type() == QEvent::KeyPress &&
                   static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
            Label4Click(link);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmAboutBox::paintEvent(QPaintEvent *event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

void TfrmAboutBox::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        move(SettingsStore::centredPosition(frameSize()));
}

void TfrmAboutBox::Label4Click(QObject *Sender) {
    const QString target = static_cast<QWidget *>(Sender)->toolTip().left(TargetLimit);
    // A link that no program takes leaves the box as it is.
    Desktop::ShellOpen(QUrl(target, QUrl::StrictMode));
}
