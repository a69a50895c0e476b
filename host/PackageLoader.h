#pragma once

#include <QList>
#include <QString>

#include <utility>

class TIExpert;

// Loads the add-in packages at start-up and owns the experts they register, until the IDE
// shuts down.
class PackageLoader {
public:
    PackageLoader();
    ~PackageLoader(); // destroys every expert
    PackageLoader(const PackageLoader &) = delete;
    PackageLoader &operator=(const PackageLoader &) = delete;

    // Loads the package library and calls its Register. False with error naming the file and
    // the cause when it cannot be loaded or has no Register.
    bool load(const QString &fileName, QString *error);
    // The package file for a program in programFolder: beside it in a build tree, else in the
    // package folder of an installed tree. The first of the two when neither exists, so that
    // the load error names it.
    static QString packageFile(const QString &programFolder);
    // Runs a package's Register that is already linked in (tests), under the package's name.
    void registerPackage(void (*registerProc)(), const QString &name = QString());

    const QList<TIExpert *> &experts() const { return m_experts; }

    // A loaded package and the experts it registered.
    struct Package {
        QString name;
        QList<TIExpert *> experts;
    };
    QList<Package> packages() const;
    // The loader of the running IDE; none before it starts and after it shuts down.
    static PackageLoader *current();

private:
    static void receive(TIExpert *expert);
    QList<TIExpert *> m_experts;
    QList<std::pair<QString, qsizetype>> m_packages; // name, index of its first expert
};
