#include "platform/rtl/SafeWrite.h"
#include "support/FileSizeLimit.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The marker keeps a file that cannot be read apart from one that is empty.
QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void putFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Takes at most a few bytes per call, as a device near its end may; fails once it holds room
// bytes.
class ShortWritingDevice : public QIODevice {
public:
    explicit ShortWritingDevice(qsizetype room)
        : m_room(room) {
        // QIODevice refuses writes until the device is open.
        open(QIODevice::WriteOnly);
    }
    QByteArray taken;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override {
        if (taken.size() >= m_room) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        // With room for 10 bytes the calls take 3, 3, 3 and 1, and the next one fails.
        const qint64 part = std::min<qint64>({size, 3, m_room - taken.size()});
        taken.append(data, part);
        return part;
    }

private:
    qsizetype m_room;
};

class SafeWriteTest : public testing::Test {
protected:
    QString path(const char *name = "out.dat") const {
        return m_dir.filePath(QLatin1StringView(name));
    }
    // Only the files named are left in the folder: no temporary file stays behind.
    QStringList files() const {
        // Hidden files are listed too, or a leftover temporary file with a leading dot would go
        // unseen.
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir m_dir;
};

// The length is given because the text holds a zero byte, where the plain constructor would stop.
const QByteArray oldBytes = QByteArray("old\0file\xff", 9);

TEST_F(SafeWriteTest, ReplacesTheFileWhole) {
    putFile(path(), oldBytes);
    const QByteArray bytes(100000, 'n');
    QString error;
    ASSERT_TRUE(SafeWrite::replace(path(), bytes, &error)) << error.toStdString();
    EXPECT_EQ(contents(path()), bytes);
    EXPECT_EQ(files(), QStringList{"out.dat"});
}

// Whether the bytes fit a file buffer or not, a full disk keeps the old file and names the cause.
TEST_F(SafeWriteTest, FullDiskKeepsTheOldFileAndNamesTheCause) {
    // Both sizes pass the limit of 512, but 600 bytes may wait in a buffer, so their failure can
    // come as late as the flush.
    for (const qsizetype size : {qsizetype(600), qsizetype(64 * 1024)}) {
        putFile(path(), oldBytes);
        QString error;
        {
            // The limit ends with this block, before the checks and the next round's putFile.
            const FileSizeLimit full(512);
            EXPECT_FALSE(SafeWrite::replace(path(), QByteArray(size, 'n'), &error)) << size;
        }
        EXPECT_EQ(error, QStringLiteral("File too large")) << size;
        EXPECT_EQ(contents(path()), oldBytes) << size;
        EXPECT_EQ(files(), QStringList{"out.dat"}) << size;
    }
}

// A failure is kept: later writes and the commit refuse, with the first cause.
TEST_F(SafeWriteTest, NothingIsCommittedAfterAFailedWrite) {
    putFile(path(), oldBytes);
    SafeWrite file(path());
    ASSERT_TRUE(file.open());
    {
        const FileSizeLimit full(16);
        EXPECT_FALSE(file.write(QByteArray(64, 'n')));
    }
    // The limit is gone by now and four bytes would fit, so this refusal comes from the kept
    // failure.
    EXPECT_FALSE(file.write("more"));
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(file.errorString(), QStringLiteral("File too large"));
    EXPECT_EQ(contents(path()), oldBytes);
}

TEST_F(SafeWriteTest, AFolderThatIsMissingFailsOnOpen) {
    const QString missing = path("gone/out.dat");
    SafeWrite file(missing);
    EXPECT_FALSE(file.open());
    EXPECT_FALSE(file.errorString().isEmpty());
    // A commit after a failed open must fail as well and create nothing.
    EXPECT_FALSE(file.commit());
    EXPECT_FALSE(QFile::exists(missing));
}

// The file at the end of the links is replaced beside itself; the links stay links.
TEST_F(SafeWriteTest, ALinkStaysALinkAndItsTargetIsReplaced) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("real"));
    putFile(path("real/out.dat"), oldBytes);
    ASSERT_TRUE(QFile::link("real/out.dat", path("first")));
    ASSERT_TRUE(QFile::link("first", path("out.dat")));
    QString error;
    ASSERT_TRUE(SafeWrite::replace(path(), "new", &error)) << error.toStdString();
    EXPECT_EQ(QFileInfo(path()).symLinkTarget(), path("first"));
    EXPECT_EQ(QFileInfo(path("first")).symLinkTarget(), path("real/out.dat"));
    EXPECT_EQ(contents(path("real/out.dat")), "new");
    EXPECT_EQ(QDir(path("real")).entryList(QDir::Files | QDir::Hidden), QStringList{"out.dat"});
}

// Bytes copied from another file land between those written, whether the system copies them
// (into a file) or they pass through the writer (into a pipe); a source that holds fewer bytes,
// or a full disk, fails the write with its cause and keeps the old file.
TEST_F(SafeWriteTest, CopiesARangeOfAnotherFileBetweenWrites) {
    QByteArray source(300000, Qt::Uninitialized);
    for (qsizetype i = 0; i < source.size(); ++i)
        source[i] = char('a' + i % 26);
    putFile(path("source"), source);
    QFile from(path("source"));
    ASSERT_TRUE(from.open(QIODevice::ReadOnly));
    const auto copyInto = [&](const QString &target, qint64 offset, qint64 length) {
        SafeWrite file(target);
        const bool done = file.open() && file.write("head ") &&
                          file.copyFrom(from.handle(), offset, length) && file.write(" tail") &&
                          file.commit();
        return std::pair{done, file.errorString()};
    };

    putFile(path(), oldBytes);
    EXPECT_EQ(copyInto(path(), 7, 250000), std::pair(true, QString()));
    EXPECT_EQ(contents(path()), "head " + source.mid(7, 250000) + " tail");

    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    QByteArray read;
    std::thread reader([&] { read = contents(path("pipe")); });
    std::pair<bool, QString> piped;
    for (int attempt = 0; !piped.first && attempt < 500; ++attempt) {
        piped = copyInto(path("pipe"), 3, 100000);
        if (!piped.first)
            std::this_thread::sleep_for(std::chrono::milliseconds(10)); // the reader opens it
    }
    reader.join();
    EXPECT_TRUE(piped.first) << piped.second.toStdString();
    EXPECT_EQ(read, "head " + source.mid(3, 100000) + " tail");

    putFile(path(), oldBytes);
    EXPECT_EQ(copyInto(path(), 299990, 20),
              std::pair(false, QStringLiteral("the file was cut short while it was copied")));
    {
        const FileSizeLimit full(4096);
        EXPECT_EQ(copyInto(path(), 0, 200000), std::pair(false, QStringLiteral("File too large")));
    }
    EXPECT_EQ(contents(path()), oldBytes);
}

// A pipe takes the bytes as they come and stays a pipe; without a reader the open says so
// instead of waiting for one.
TEST_F(SafeWriteTest, APipeIsWrittenIntoAndStaysAPipe) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
    SafeWrite alone(path());
    EXPECT_FALSE(alone.open());
    EXPECT_EQ(alone.errorString(), "no program reads from the pipe");

    QByteArray read;
    std::thread reader([&] { read = contents(path()); });
    QString error;
    bool written = false;
    for (int attempt = 0; !written && attempt < 500; ++attempt) {
        written = SafeWrite::replace(path(), "through the pipe", &error);
        if (!written)
            std::this_thread::sleep_for(std::chrono::milliseconds(10)); // the reader opens it
    }
    reader.join();
    EXPECT_TRUE(written) << error.toStdString();
    EXPECT_EQ(read, "through the pipe");
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(path()).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// A device node is written, never replaced by a file of the bytes; one of /dev/null's kind,
// made in the test's own folder, shows it.
TEST_F(SafeWriteTest, ADeviceIsWrittenIntoAndStaysADevice) {
    if (::mknod(QFile::encodeName(path()).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "only root may make a device node";
    QString error;
    EXPECT_TRUE(SafeWrite::replace(path(), "gone", &error)) << error.toStdString();
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(path()).constData(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

// Written by root, a file of another user stays that user's, with its mode.
TEST_F(SafeWriteTest, AReplacedFileKeepsItsOwnerGroupAndMode) {
    putFile(path(), oldBytes);
    if (::chown(QFile::encodeName(path()).constData(), 65534, 65534) != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0640), 0);
    QString error;
    ASSERT_TRUE(SafeWrite::replace(path(), "new", &error)) << error.toStdString();
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &status), 0);
    EXPECT_EQ(status.st_uid, 65534u);
    EXPECT_EQ(status.st_gid, 65534u);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST(SafeWriteAll, ShortWritesAreTriedAgainForTheRest) {
    // Room is ample, so only the short writes are tested: 26 bytes go in eight calls of 3 and one
    // of 2.
    ShortWritingDevice device(1000);
    EXPECT_TRUE(SafeWrite::writeAll(device, "twenty-six letters, a to z"));
    EXPECT_EQ(device.taken, "twenty-six letters, a to z");
}

TEST(SafeWriteAll, ADeviceThatStopsGivesItsCause) {
    ShortWritingDevice device(10);
    QString error;
    EXPECT_FALSE(SafeWrite::writeAll(device, "twenty-six letters, a to z", &error));
    // The bytes taken before the device ran full stay with it; writeAll does not undo them.
    EXPECT_EQ(device.taken, "twenty-six");
    EXPECT_EQ(error, QStringLiteral("No space left on device"));
}

} // namespace

namespace {

// A folder or a socket in the target's place is refused before anything is written: a rename
// would put a file in a socket's place, and fail over a folder only once all is written.
TEST(SafeWriteTargetTest, AFolderOrASocketIsRefusedOnOpenAndStays) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("folder");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const QString socketPath = dir.filePath("socket");
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(server, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(socketPath);
    ASSERT_LT(std::size_t(name.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);

    for (const auto &[target, cause] :
         {std::pair{folder, "it is a folder"}, std::pair{socketPath, "it is a socket"}}) {
        SCOPED_TRACE(cause);
        SafeWrite file(target);
        EXPECT_FALSE(file.open());
        EXPECT_EQ(file.errorString(), QLatin1StringView(cause));
        EXPECT_FALSE(file.write("bytes"));
        EXPECT_FALSE(file.commit());
    }
    struct stat status {};
    ASSERT_EQ(::lstat(name.constData(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList({"folder", "socket"}));
    ::close(server);
}

} // namespace
