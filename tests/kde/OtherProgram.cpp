// Another program on the desktop, for the tests of global keys: a window captioned "Another
// program" with a line to type into.
#include <QApplication>
#include <QLineEdit>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QLineEdit window;
    window.setWindowTitle(QStringLiteral("Another program"));
    window.resize(400, 60);
    window.show();
    return app.exec();
}
