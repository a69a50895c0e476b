#pragma once

#include <QList>
#include <QString>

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
    // Runs a package's Register that is already linked in (tests).
    void registerPackage(void (*registerProc)());

    const QList<TIExpert *> &experts() const { return m_experts; }

private:
    static void receive(TIExpert *expert);
    QList<TIExpert *> m_experts;
};
