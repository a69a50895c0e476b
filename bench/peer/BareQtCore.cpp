// The start of a bare Qt Core program, which the command line's own start is compared with.
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    std::puts("bare 1.0");
    return 0;
}
