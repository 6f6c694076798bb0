#include "platform/application/singleinstance.h"

#include "platform/core/handlerscope_p.h"
#include "platform/core/runhandler.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <utility>

namespace platform {

namespace {

// A running program answers once its event loop runs, which a start-up on
// a loaded machine may delay; one that has not answered by then is hung.
constexpr int kAnswerWaitMs = 15000;
// Between tries while the running program starts or ends.
constexpr unsigned long kRetryPauseMs = 20;
// The address field of a local socket, its closing NUL left out.
constexpr qsizetype kLongestSocketPath = sizeof(sockaddr_un::sun_path) - 1;
constexpr char kComingForward = '1';

// The user's own folder, which no one else can write into or swap.
bool IsPrivateFolder(const QString &path)
{
    struct stat info {};
    const QByteArray native = QFile::encodeName(path);
    return lstat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid()
           && (info.st_mode & 077) == 0;
}

std::optional<QString> RuntimeFolder()
{
    const QString path = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(path) && IsPrivateFolder(path))
        return path;
    return std::nullopt;
}

// Often there is no login session (a service, a container): a folder of
// our own, made the way the runtime folder would be.
std::optional<QString> FallbackFolder()
{
    const QString path = QDir::tempPath() + QStringLiteral("/tovy-%1").arg(geteuid());
    const QByteArray native = QFile::encodeName(path);
    mkdir(native.constData(), 0700);
    struct stat info {};
    if (lstat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid())
        chmod(native.constData(), 0700);
    if (IsPrivateFolder(path))
        return path;
    return std::nullopt;
}

// The same file however its path is spelt: through links, "..", or a
// relative configuration folder.
QString CanonicalPath(const std::string &file)
{
    const QFileInfo info(QString::fromStdString(file));
    if (const QString resolved = info.canonicalFilePath(); !resolved.isEmpty())
        return resolved;
    const QString folder = info.absoluteDir().canonicalPath();
    return (folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') + info.fileName();
}

// Fixed length whatever the file's path.
QString GuardName(const std::string &file)
{
    const QByteArray hash = QCryptographicHash::hash(CanonicalPath(file).toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("tovy-") + QString::fromLatin1(hash.first(12).toHex());
}

std::optional<QString> SocketPathIn(const std::optional<QString> &folder, const QString &name)
{
    if (!folder)
        return std::nullopt;
    const QString path = *folder + QLatin1Char('/') + name;
    if (QFile::encodeName(path).size() > kLongestSocketPath)
        return std::nullopt;
    return path;
}

QString GuardPath(const std::string &file)
{
    const QString name = GuardName(file);
    if (const std::optional<QString> path = SocketPathIn(RuntimeFolder(), name))
        return *path;
    return SocketPathIn(FallbackFolder(), name).value_or(QString());
}

void ReportUnguarded(const std::string &file, const char *why)
{
    std::fprintf(stderr, "tovy: a second start on \"%s\" may open a second window: %s\n", file.c_str(), why);
    std::fflush(stderr);
}

void ReportNoAnswer(const std::string &file)
{
    std::fprintf(stderr, "tovy: the calendar already running on \"%s\" does not answer\n", file.c_str());
    std::fflush(stderr);
}

// A lock that the kernel holds for this process and drops however the
// process ends: no stale lock to detect, and nothing written to disk. The
// file stays, empty; removing it would let two programs lock two files.
class ProcessLock {
public:
    enum class Take { Taken, HeldElsewhere, Failed };

    explicit ProcessLock(const QString &path)
        : fd_(open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600))
    {
    }
    ~ProcessLock()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    ProcessLock(const ProcessLock &) = delete;
    ProcessLock &operator=(const ProcessLock &) = delete;

    Take TryTake()
    {
        if (fd_ < 0)
            return Take::Failed;
        if (flock(fd_, LOCK_EX | LOCK_NB) == 0)
            return Take::Taken;
        return errno == EWOULDBLOCK ? Take::HeldElsewhere : Take::Failed;
    }

private:
    int fd_;
};

enum class Reply { Answered, NotReached, Refused };

Reply AskToComeForward(const QString &serverPath, const QDeadlineTimer &deadline)
{
    QLocalSocket socket;
    socket.connectToServer(serverPath);
    if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime())))
        return Reply::NotReached;
    while (socket.bytesAvailable() < 1 && socket.state() == QLocalSocket::ConnectedState && !deadline.hasExpired())
        socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    char reply = 0;
    return socket.getChar(&reply) && reply == kComingForward ? Reply::Answered : Reply::Refused;
}

} // namespace

struct SingleInstance::Guard {
    explicit Guard(const QString &path) : serverPath(path), lock(path + QStringLiteral(".lock")) {}

    bool Listen()
    {
        // Once the lock is ours, a socket left there is a killed program's.
        QLocalServer::removeServer(serverPath);
        // No access option: the folder is the user's alone already, and the
        // option costs the start a temporary folder and a rename.
        server = std::make_unique<QLocalServer>();
        if (!server->listen(serverPath))
            return false;
        QObject::connect(server.get(), &QLocalServer::newConnection, server.get(), [this] { AnswerAll(); });
        return true;
    }

    void AnswerAll()
    {
        while (QLocalSocket *socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            // A quitting program is about to free the file: the caller waits for it.
            if (!detail::QuitPending() && comeForward) {
                RunHandler("a second start", comeForward);
                socket->putChar(kComingForward);
                socket->flush();
            }
            socket->disconnectFromServer();
        }
    }

    QString serverPath;
    ProcessLock lock;
    // Closed before the lock goes, so that the next holder finds no socket.
    std::unique_ptr<QLocalServer> server;
    std::function<void()> comeForward;
};

SingleInstance::SingleInstance(const std::string &guardedFile)
{
    const QString path = GuardPath(guardedFile);
    if (path.isEmpty()) {
        ReportUnguarded(guardedFile, "no private folder for its guard");
        return;
    }
    auto guard = std::make_unique<Guard>(path);
    const QDeadlineTimer deadline(kAnswerWaitMs);
    for (;;) {
        const ProcessLock::Take take = guard->lock.TryTake();
        if (take == ProcessLock::Take::Taken) {
            if (!guard->Listen()) {
                ReportUnguarded(guardedFile, qPrintable(guard->server->errorString()));
                return; // the lock goes too: a later start must not wait on us
            }
            guard_ = std::move(guard);
            return;
        }
        if (take == ProcessLock::Take::Failed) {
            ReportUnguarded(guardedFile, "its lock file cannot be made");
            return;
        }
        if (AskToComeForward(path, deadline) == Reply::Answered) {
            result_ = Start::Forwarded;
            return;
        }
        if (deadline.hasExpired()) {
            ReportNoAnswer(guardedFile);
            result_ = Start::NoAnswer;
            return;
        }
        QThread::msleep(kRetryPauseMs);
    }
}

SingleInstance::~SingleInstance() = default;

void SingleInstance::OnAnotherStart(std::function<void()> comeForward)
{
    if (guard_)
        guard_->comeForward = std::move(comeForward);
}

std::string SingleInstance::ServerPath(const std::string &guardedFile)
{
    return GuardPath(guardedFile).toStdString();
}

} // namespace platform
