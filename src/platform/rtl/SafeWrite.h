#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QString>

// Replaces a file atomically and never reports a write done that was not. The bytes go to a
// temporary file beside the target, which takes the target's place only on commit(); a save
// file that is not committed is discarded, so a failure leaves the old file (or none).
//
// The temporary file has no name while it is written, where the file system allows that, so a
// process killed meanwhile leaves nothing behind. It is named "<target>.jotrix-save-<random>"
// only for the moment before it replaces the target (or all along where unnamed files are not
// to be had); removeLeftovers() clears what a killed writer left, for a writer that knows no
// other one is at work on that file.
//
// A symbolic link stays one: the file at the end of its links is the one replaced, beside
// itself. A character device or a pipe (a terminal, /dev/null) is written directly, as it takes
// the bytes; other files that are not regular ones are refused. A file replaced keeps its mode,
// and its owner and group where the writer may give them (root may).
//
// The save file is unbuffered: buffered, the failure of its last flush can be lost on a full
// disk and the commit then puts a cut file in place of the old one. Every call returns false
// once something failed, and errorString() keeps the first cause.
class SafeWrite {
public:
    explicit SafeWrite(const QString &fileName);
    ~SafeWrite();
    SafeWrite(const SafeWrite &) = delete;
    SafeWrite &operator=(const SafeWrite &) = delete;

    QString fileName() const { return m_fileName; }
    // Creates the temporary file: a folder that is missing or refuses it fails here, and so
    // does a target that is read-only.
    bool open();
    bool write(QByteArrayView bytes);
    // Writes bytes [offset, offset + length) of the file open on fd, copied by the system where
    // it can (without passing through this process), else read and written here. False, with
    // the cause, when fd holds fewer bytes.
    bool copyFrom(int fd, qint64 offset, qint64 length);
    // Syncs the file, renames it over the target and syncs the folder that holds it.
    bool commit();
    const QString &errorString() const { return m_error; }

    // The open save file, for a writer that streams into a QIODevice; what it writes must go
    // through writeAll so that a failure is seen.
    QIODevice &device() { return m_file; }

    // Writes every byte, trying a short write again for the rest so that the device reports
    // the cause; false on the first failure, with the device's error string in *error.
    static bool writeAll(QIODevice &device, QByteArrayView bytes, QString *error = nullptr);
    // open, write and commit in one.
    static bool replace(const QString &fileName, QByteArrayView bytes, QString *error);
    // Removes the temporary files that writers of fileName killed before their commit left.
    static void removeLeftovers(const QString &fileName);

private:
    // The save file. Once a long file's bytes pile up, the system is asked to start writing
    // them out while the rest is written, so that the sync at commit waits for the last only.
    class SaveFile : public QFile {
    public:
        // Bytes up to end were put in the file past QFile, their writing out started.
        void wroteOutTo(qint64 end) { m_written = m_writtenOut = end; }

    protected:
        qint64 writeData(const char *data, qint64 size) override;

    private:
        qint64 m_written = 0;
        qint64 m_writtenOut = 0; // the bytes whose writing out was started
    };

    bool openDirect();
    bool fail(const QString &cause = QString());
    void discard();

    QString m_fileName;
    QString m_target; // at the end of m_fileName's symbolic links
    SaveFile m_file;
    int m_fd = -1;
    bool m_direct = false; // writing into a device or a pipe
    QString m_tempName;    // empty while the temporary file has no name
    QString m_error;
    bool m_failed = false;
};
