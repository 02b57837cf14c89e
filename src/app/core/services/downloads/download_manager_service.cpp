/*
 * Keeps the download list in memory, mirrors it to the task file and runs each transfer as a
 * coroutine on the event loop. Adding, resuming or restarting a task first reserves a cancel token
 * in m_runs; _startDownload then opens and retries the transfer, while _transfer appends the body
 * to the file and updates the shared task. Pausing and removing act on a run through its token,
 * and the run itself unwinds and gives up its reservation. Failures meet in applyFailure, which
 * sorts them into paused or failed. The list must be loaded before a task is added, because
 * loading replaces it.
 */
#include "core/services/downloads/download_manager_service.h"

#include "core/debug/diagnostics_log.h"
#include "core/debug/failure_trace.h"
#include "core/services/downloads/download_files.h"
#include "core/services/downloads/download_texts.h"
#include "core/utils/web_url.h"
#include "platform/preferences.h"
#include "platform/standard_folders.h"

#include <QCoroSignal>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

#include <cerrno>

namespace tessaro {

namespace {

// Counts the tries after the first, so a transfer is attempted at most four times. With the
// default timings the waits between them are 2, 4 and 6 seconds.
constexpr int kMaxRetries = 3;

void log(const QString &message)
{
    DiagnosticsLog::log(QString::fromLatin1(DownloadManagerService::kLogTag), message);
}

QString headerText(const std::optional<QByteArray> &value)
{
    return value ? QString::fromLatin1(*value) : QStringLiteral("null");
}

// A stable hash: the id must be the same in every run, which QHash's per-process salt would change.
quint32 qualityHash(const QString &quality)
{
    // The UTF-8 bytes are folded in one at a time with unsigned 32-bit arithmetic, which wraps by
    // definition, so the result does not depend on the platform. Changing either constant would
    // change the ids given to new tasks.
    quint32 hash = 2166136261u;
    for (const char byte : quality.toUtf8()) {
        hash ^= quint8(byte);
        hash *= 16777619u;
    }
    return hash;
}

// The first byte a 206 says it carries, from "bytes a-b/n"; none when the header is missing or odd.
std::optional<qint64> rangeStart(const DownloadResponse &response)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*bytes\s+(\d+)\s*-)"));
    const auto header = response.header("Content-Range");
    if (!header)
        return std::nullopt;
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(*header));
    bool ok = false;
    const qint64 start = match.hasMatch() ? match.captured(1).toLongLong(&ok) : 0;
    return ok ? std::optional<qint64>(start) : std::nullopt;
}

qint64 totalFromHeaders(const DownloadResponse &response, qint64 base)
{
    static const QRegularExpression pattern(QStringLiteral(R"(/(\d+)\s*$)"));
    if (const auto range = response.header("Content-Range")) {
        const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(*range));
        if (match.hasMatch()) {
            bool ok = false;
            const qint64 total = match.captured(1).toLongLong(&ok);
            return ok ? total : 0;
        }
    }
    if (const auto length = response.header("Content-Length")) {
        bool ok = false;
        const qint64 value = QString::fromLatin1(*length).trimmed().toLongLong(&ok);
        if (ok && value > 0)
            return base + value;
    }
    return 0;
}

// Leaves localPath set, so a restarted task writes to the same name again. The isFile check keeps
// a path that is now a folder from being touched.
void deletePartial(const DownloadTask &task)
{
    if (!task.localPath.isEmpty() && QFileInfo(task.localPath).isFile())
        QFile::remove(task.localPath);
}

// A failed task whose file holds no byte keeps nothing a resume needs: the empty file goes, and with it
// the name, which the next start picks afresh (and creates) so it never writes into a newer task's file.
void dropEmptyFile(DownloadTask &task)
{
    const QFileInfo file(task.localPath);
    if (!task.localPath.isEmpty() && file.isFile() && file.size() == 0 && QFile::remove(task.localPath))
        task.localPath.clear();
}

// Decides which failures are worth another attempt: timeouts, lost connections, and the
// unclassified kind when a cause was recorded for it. A cancelled request or a bad certificate
// falls to the default and ends the run at once.
bool isRetried(const DownloadHttpError &error)
{
    switch (error.kind()) {
    case DownloadFailureKind::connectTimeout:
    case DownloadFailureKind::sendTimeout:
    case DownloadFailureKind::receiveTimeout:
    case DownloadFailureKind::connectionError:
        return true;
    case DownloadFailureKind::other:
        return error.cause() != DownloadFailureCause::none;
    default:
        return false;
    }
}

// Kinds without a text of their own, such as a send timeout, share the general failure text.
// Cancellation does not get this far, since applyFailure turns it into a pause first.
QString errorTextFor(DownloadFailureKind kind)
{
    switch (kind) {
    case DownloadFailureKind::connectTimeout: return QString::fromUtf16(download_texts::kConnectTimeout);
    case DownloadFailureKind::receiveTimeout: return QString::fromUtf16(download_texts::kReceiveTimeout);
    case DownloadFailureKind::badCertificate: return QString::fromUtf16(download_texts::kBadCertificate);
    case DownloadFailureKind::connectionError: return QString::fromUtf16(download_texts::kConnectionError);
    default: return QString::fromUtf16(download_texts::kFailed);
    }
}

// Writes the whole piece; raises DownloadFileError with the system's code.
void writePiece(QFile &file, const QByteArray &piece)
{
    // Cleared first because a successful call need not reset errno, and a leftover value would be
    // reported as the reason for this write. If it is still 0 after a short write, the error
    // carries no system code.
    errno = 0;
    if (file.write(piece) == piece.size())
        return;
    const int error = errno;
    throw DownloadFileError(QStringLiteral("writing the download failed: ") + file.errorString(),
                            error ? std::optional<int>(error) : std::nullopt);
}

} // namespace

// The base class is initialised before the member, so the text is copied into runtime_error while
// message is still intact and only then moved.
DownloadStatusFailure::DownloadStatusFailure(QString message)
    : std::runtime_error(message.toStdString())
    , m_message(std::move(message))
{
}

// Both pointers are borrowed, not owned, and must outlive the manager when given. Either may be
// null: without folders the store gets an empty documents path, and without preferences there is
// no stored download folder.
DownloadManagerService::DownloadManagerService(platform::Preferences *preferences, platform::StandardFolders *folders,
                                               Timings timings, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_folders(folders)
    , m_timings(timings)
    , m_store(folders ? folders->documents() : QString())
{
}

DownloadManagerService::DownloadManagerService(platform::Preferences *preferences, platform::StandardFolders *folders,
                                               QObject *parent)
    : DownloadManagerService(preferences, folders, Timings{}, parent)
{
}

// Runs in flight end with their network, a child of the manager; they check the manager after every wait.
DownloadManagerService::~DownloadManagerService() = default;

QCoro::Task<void> DownloadManagerService::ensureLoaded()
{
    // The file is read in one stretch of the event loop, so callers that come together share one load.
    if (m_loaded)
        co_return;
    m_tasks.clear();
    for (DownloadTask task : m_store.load()) {
        // No run exists for a task that has just been read. Left as queued or downloading it would
        // be stuck, because resume accepts only paused and failed tasks.
        if (task.status == DownloadStatus::downloading || task.status == DownloadStatus::queued)
            task.status = DownloadStatus::paused;
        task.speedBps = 0;
        // Ids from earlier runs count as issued, so nextId cannot hand one out again even after
        // its task is removed.
        m_issuedIds.insert(task.id);
        m_tasks.append(std::make_shared<DownloadTask>(std::move(task)));
    }
    // Set once the list is complete and before listeners are told, so a listener that calls back
    // sees a loaded list. If reading throws, the flag stays false and the next call tries again.
    m_loaded = true;
    notify();
}

QList<DownloadTask> DownloadManagerService::tasks() const
{
    QList<DownloadTask> copies;
    copies.reserve(m_tasks.size());
    for (const TaskPointer &task : m_tasks)
        copies.append(*task);
    return copies;
}

std::optional<DownloadTask> DownloadManagerService::task(const QString &id) const
{
    if (const TaskPointer found = find(id))
        return *found;
    return std::nullopt;
}

double DownloadManagerService::totalSpeedBps() const
{
    double total = 0;
    for (const TaskPointer &task : m_tasks) {
        if (task->status == DownloadStatus::downloading)
            total += task->speedBps;
    }
    return total;
}

int DownloadManagerService::completedCount() const
{
    return int(std::count_if(m_tasks.cbegin(), m_tasks.cend(),
                             [](const TaskPointer &task) { return task->status == DownloadStatus::completed; }));
}

// Returns shared ownership, so a caller can go on using the task after it has left the list. A
// null result means the id is not listed.
DownloadManagerService::TaskPointer DownloadManagerService::find(const QString &id) const
{
    for (const TaskPointer &task : m_tasks) {
        if (task->id == id)
            return task;
    }
    return nullptr;
}

QString DownloadManagerService::nextId(const QString &quality)
{
    // Two tasks of one quality in one millisecond would share an id, and a removed task's id could come
    // back: the next free millisecond is taken instead.
    const QString hash = QString::number(qualityHash(quality));
    // Starting from the later of the clock and the last issued time keeps ids from going backwards
    // when the system clock does. Two tasks of one quality added at millisecond 1000 get 1000 and
    // 1001 before the underscore; a different quality may share 1000, since its hash differs.
    qint64 ms = std::max(QDateTime::currentMSecsSinceEpoch(), m_lastIdMs);
    QString id;
    for (;; ++ms) {
        id = QString::number(ms) + u'_' + hash;
        if (!m_issuedIds.contains(id) && !find(id))
            break;
    }
    m_lastIdMs = ms;
    m_issuedIds.insert(id);
    return id;
}

// The entry in m_runs acts as the lock that allows one run per task; null means another run still
// holds it. The caller must pass the token to _startDownload, which is where the entry is removed.
std::shared_ptr<CancelToken> DownloadManagerService::reserveRun(const QString &id)
{
    if (m_runs.contains(id))
        return nullptr;
    auto handle = std::make_shared<CancelToken>();
    m_runs.insert(id, handle);
    // A stop asked for before this run existed is used up here. The token starts out cancelled, so
    // _startDownload ends the task as paused without sending a request.
    if (m_pendingStops.remove(id))
        handle->cancel(QStringLiteral("paused"));
    return handle;
}

QCoro::Task<void> DownloadManagerService::enqueue(const QString &url, const QString &title, const QString &quality,
                                                  const QString &sizeLabel, const QString &mediaId, int episode)
{
    // Loading clears m_tasks, so a task added before it finished would be lost.
    co_await ensureLoaded();
    if (url.isEmpty())
        co_return;
    if (!isWebUrl(url)) {
        log(QStringLiteral("refused ") + DiagnosticsLog::safeUrl(url) + QStringLiteral(": not an http(s) link"));
        co_return;
    }
    auto task = std::make_shared<DownloadTask>();
    task->id = nextId(quality);
    task->title = title;
    task->quality = quality;
    task->sizeMb = download_files::parseSizeMb(sizeLabel);
    task->sourceUrl = url;
    task->mediaId = mediaId;
    task->episode = episode;
    m_tasks.prepend(task);
    // Reserved before anything is awaited, so a pause or remove from now on reaches this run.
    auto handle = reserveRun(task->id);
    _persist();
    notify();
    // The returned task is deliberately not awaited: a QCoro coroutine starts at once and carries
    // on after its handle is dropped, so enqueue completes while the download continues.
    _startDownload(task, handle);
}

void DownloadManagerService::pause(const QString &id)
{
    const auto handle = m_runs.value(id);
    if (handle && !handle->isCancelled()) {
        handle->cancel(QStringLiteral("paused"));
        return;
    }
    // Reached when there is no run or its token is already cancelled. A queued task in that state
    // is one restart is about to start again, so the stop is kept for reserveRun to pick up; for
    // other states there is nothing to pause.
    const TaskPointer task = find(id);
    if (task && task->status == DownloadStatus::queued)
        m_pendingStops.insert(id);
}

QCoro::Task<void> DownloadManagerService::resume(const QString &id)
{
    const TaskPointer task = find(id);
    if (!task || (task->status != DownloadStatus::paused && task->status != DownloadStatus::failed))
        co_return;
    // Reserved before the task is changed, so a refused resume leaves its status and error as they
    // were. The local path is kept too, which lets _transfer continue from the bytes on disk.
    auto handle = reserveRun(id);
    if (!handle)
        co_return;
    task->status = DownloadStatus::queued;
    task->error.clear();
    _persist();
    notify();
    _startDownload(task, handle);
}

// Accepts a task in any state, including a completed one, whose finished file is deleted here. The
// source link, the id and the local path stay.
QCoro::Task<void> DownloadManagerService::restart(const QString &id)
{
    const TaskPointer task = find(id);
    if (!task)
        co_return;
    if (const auto running = m_runs.value(id))
        running->cancel(QStringLiteral("restart"));
    deletePartial(*task);
    task->receivedBytes = 0;
    task->totalBytes = 0;
    task->progress = 0;
    task->speedBps = 0;
    task->error.clear();
    task->status = DownloadStatus::queued;
    _persist();
    notify();
    QPointer<DownloadManagerService> self(this);
    // The old run may still hold the file and update the task until it leaves m_runs. Starting
    // sooner would let two runs write to one path.
    while (m_runs.contains(id)) {
        co_await wait(m_timings.restartPollMs);
        if (!self)
            co_return;
    }
    if (find(id) != task)
        co_return; // removed meanwhile
    if (task->status != DownloadStatus::queued) {
        m_pendingStops.remove(id);
        co_return;
    }
    if (auto handle = reserveRun(id))
        _startDownload(task, handle);
}

QCoro::Task<void> DownloadManagerService::remove(const QString &id)
{
    // Fetched before the entry is erased, because the shared pointer keeps the task alive for the
    // file clean-up below. A completed task leaves the list but its file stays on disk.
    const TaskPointer task = find(id);
    if (const auto running = m_runs.value(id))
        running->cancel(QStringLiteral("removed"));
    m_pendingStops.remove(id);
    m_tasks.removeIf([&](const TaskPointer &entry) { return entry->id == id; });
    _persist();
    notify();
    if (task && task->status != DownloadStatus::completed)
        deletePartial(*task);
    co_return;
}

// A folder the user has chosen wins; otherwise the system's downloads folder is the base, with
// documents as the fallback. It is read afresh for each new file name, so a change affects later
// tasks and not those that already have a path.
QString DownloadManagerService::downloadDirectory() const
{
    if (m_preferences) {
        const auto stored = m_preferences->string(QString::fromLatin1(kDirectoryKey));
        if (stored && !stored->isEmpty())
            return *stored;
    }
    QString base = m_folders ? m_folders->downloads() : QString();
    if (base.isEmpty() && m_folders)
        base = m_folders->documents();
    return base + QStringLiteral("/ZelvanoDownloads");
}

QCoro::Task<void> DownloadManagerService::setDownloadDirectory(const QString &path)
{
    // Made absolute before it is stored, so a relative path does not come to mean another place
    // when the working directory differs. The folder is created first: if that fails, the earlier
    // preference is still in force.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    download_files::makeFolder(absolute);
    if (!m_preferences || !m_preferences->setString(QString::fromLatin1(kDirectoryKey), absolute))
        throw DownloadFileError(QStringLiteral("the download folder could not be remembered"), std::nullopt);
    notify();
    co_return;
}

void DownloadManagerService::_persist()
{
    // Saves are written whole and renamed over the old file in one stretch, so two never mix.
    QList<DownloadTask> copies = tasks();
    // A failed save is logged and not raised, so a transfer goes on. The list in memory is
    // unaffected, and the next save writes all of it again.
    if (!m_store.save(copies))
        log(QStringLiteral("saving the task list failed"));
}

QCoro::Task<void> DownloadManagerService::wait(int ms)
{
    // A child of the manager: should the manager go, the timer goes with it and nothing resumes here.
    QPointer<QTimer> timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    timer->start(std::max(ms, 0));
    co_await qCoro(timer.data(), &QTimer::timeout);
    timer->deleteLater();
}

// Takes the task and token by value so both survive remove while this coroutine is suspended. All
// outcomes short of the manager's destruction reach the common tail, which settles the status,
// frees the reservation, saves and notifies.
QCoro::Task<void> DownloadManagerService::_startDownload(TaskPointer task, std::shared_ptr<CancelToken> handle)
{
    if (!handle)
        co_return;
    QPointer<DownloadManagerService> self(this);
    task->status = DownloadStatus::downloading;
    task->error.clear();
    task->speedBps = 0;
    _persist();
    notify();

    // A network of its own per run: Qt queues a seventh request to one host, and a queued request would
    // run out of its time to the headers before it left.
    QPointer<QNetworkAccessManager> network = new QNetworkAccessManager(this);
    std::exception_ptr failure;
    try {
        // Tested again although enqueue has done so, because resumed and restarted tasks may come
        // from the task file and have not passed through enqueue in this run.
        if (!isWebUrl(task->sourceUrl))
            throw std::runtime_error("not an http(s) link");
        if (handle->isCancelled())
            throw DownloadHttpError(DownloadFailureKind::cancelled, QStringLiteral("Request aborted"));
        const QString folder = downloadDirectory();
        download_files::makeFolder(folder);
        // A task that already has a path keeps it, so a resume finds its partial file even if the
        // download folder has changed since.
        if (task->localPath.isEmpty()) {
            const QString fallback = task->id + QStringLiteral(".mp4");
            task->localPath = download_files::freePath(folder, download_files::fileNameFromUrl(task->sourceUrl, fallback),
                                                       QDateTime::currentMSecsSinceEpoch());
            // Saved at once: a client killed before the next save would otherwise forget its partial file.
            _persist();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    for (int retries = 0; !failure;) {
        // A handler cannot contain co_await, so a retryable error is copied out and the wait
        // happens after the catch blocks. When it stays empty, the loop condition or the break
        // decides the end.
        std::optional<DownloadHttpError> retried;
        try {
            // Each attempt measures the file again, so a retry carries on from the bytes the
            // failed attempt managed to write.
            co_await _transfer(*task, handle, *network);
            if (!self)
                co_return;
            task->progress = 1;
            task->speedBps = 0;
            task->error.clear();
            task->status = DownloadStatus::completed;
            break;
        } catch (const DownloadHttpError &error) {
            if (!self)
                co_return;
            // The token is checked as well as the error, since a cancelled request can surface as
            // an ordinary connection failure and must not be retried.
            if (handle->isCancelled() || !isRetried(error) || retries >= kMaxRetries)
                failure = std::current_exception();
            else
                retried = error;
        } catch (...) {
            if (!self)
                co_return;
            failure = std::current_exception();
        }
        if (!retried)
            continue;
        ++retries;
        task->speedBps = 0;
        notify();
        co_await wait(m_timings.retryStepMs * retries);
        if (!self)
            co_return;
        // A pause during the wait ends the run with the last error. applyFailure sees the
        // cancelled token and records a pause instead of that error.
        if (handle->isCancelled())
            failure = std::make_exception_ptr(*retried);
    }
    if (failure)
        applyFailure(*task, *handle, failure);
    if (task->status == DownloadStatus::failed)
        dropEmptyFile(*task);
    // Compared with this run's own token so that only its own reservation is dropped. It happens
    // before the notice below, so a listener that resumes the task in response finds the slot
    // free.
    if (m_runs.value(task->id) == handle)
        m_runs.remove(task->id);
    if (network)
        network->deleteLater();
    _persist();
    notify();
}

// Sends one request and logs the answer without judging it; _transfer decides what each status
// means. Offset 0 asks for the file from its start.
QCoro::Task<DownloadResponsePointer> DownloadManagerService::_open(const DownloadTask &task,
                                                                             std::shared_ptr<CancelToken> handle,
                                                                             QNetworkAccessManager &network, qint64 offset)
{
    auto response = co_await DownloadResponse::open(network, QUrl(task.sourceUrl, QUrl::StrictMode), offset,
                                                    std::move(handle), m_timings.timeouts);
    log(QStringLiteral("GET ") + DiagnosticsLog::safeUrl(task.sourceUrl) + QStringLiteral(" offset=") + QString::number(offset)
        + QStringLiteral(" -> ") + QString::number(response->status()) + QStringLiteral(" type=")
        + headerText(response->header("Content-Type")) + QStringLiteral(" length=")
        + headerText(response->header("Content-Length")) + QStringLiteral(" ranges=")
        + headerText(response->header("Accept-Ranges")));
    co_return response;
}

QCoro::Task<void> DownloadManagerService::_transfer(DownloadTask &task, std::shared_ptr<CancelToken> handle,
                                                    QNetworkAccessManager &network)
{
    QPointer<DownloadManagerService> self(this);
    const QFileInfo existing(task.localPath);
    // The size on disk decides where to resume, not the saved receivedBytes, which can lag behind
    // because saves during a transfer are spaced out. A missing file gives 0.
    qint64 offset = existing.isFile() ? existing.size() : 0;
    task.receivedBytes = offset;

    auto response = co_await _open(task, handle, network, offset);
    if (!self)
        co_return;
    // A resumed request that the server cannot serve from the file's end, or answers with bytes from
    // elsewhere, starts the file again from its first byte.
    if (offset > 0
        && (response->status() == 416 || (response->status() == 206 && rangeStart(*response) != offset))) {
        if (response->status() == 206)
            log(QStringLiteral("range mismatch at offset=") + QString::number(offset) + QStringLiteral(", starting over"));
        response->discard();
        deletePartial(task);
        task.receivedBytes = 0;
        offset = 0;
        // Done once only: if this second answer is again a 416, the status check below fails the
        // task instead of looping.
        response = co_await _open(task, handle, network, 0);
        if (!self)
            co_return;
    }
    const int status = response->status();
    if (status != 200 && status != 206) {
        response->discard();
        throw DownloadStatusFailure(download_texts::describeStatus(status));
    }
    // A fresh file must begin at byte 0, or the part before the answer's start would be missing. A
    // 206 without a readable range is taken to start at 0.
    if (status == 206 && offset == 0 && rangeStart(*response).value_or(0) != 0) {
        response->discard();
        throw DownloadStatusFailure(download_texts::describeStatus(status));
    }
    // A 200 in answer to a ranged request carries the whole body, so the existing bytes are cut
    // and counting starts at 0. Only a 206 that matches the offset is appended.
    const bool resume = status == 206 && offset > 0;
    if (!resume) {
        task.receivedBytes = 0;
        offset = 0;
    }
    if (const qint64 total = totalFromHeaders(*response, resume ? offset : 0); total > 0)
        task.totalBytes = total;
    // Checked before the file is opened, because opening creates it: a run cancelled while waiting
    // for headers would otherwise bring back a file that remove had just deleted.
    if (handle->isCancelled()) {
        response->discard();
        throw DownloadHttpError(DownloadFailureKind::cancelled, QStringLiteral("Request aborted"));
    }

    // Opened without O_TRUNC, and a fresh start cuts only a file that holds something: on ext4 truncating
    // even an empty file makes its close write the whole download out, and the next save of the task list
    // then waits for all of it to reach the disk.
    QFile file(task.localPath);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)
        || (!resume && file.size() > 0 && !file.resize(0))) {
        // Copied before the other calls, which may overwrite errno. Being unbuffered, the file
        // also reports a later write error on the piece that caused it.
        const int error = errno;
        response->discard();
        throw DownloadFileError(QStringLiteral("cannot open the download file: ") + file.errorString(),
                                error ? std::optional<int>(error) : std::nullopt);
    }

    QElapsedTimer clock;
    clock.start();
    qint64 speedMark = 0;
    // Far enough in the past that the first piece gives a notice at once, and halved so that now
    // minus this value cannot overflow. lastSave starts at 0 instead, so the first save waits a
    // full interval.
    qint64 lastNotice = std::numeric_limits<qint64>::min() / 2;
    qint64 lastSave = 0;
    qint64 windowBytes = 0;
    // A label of 1.5 MB gives 1572864 bytes. It stays apart from totalBytes because it serves the
    // progress figure only; a rounded label must not decide whether the file is complete.
    const qint64 fallbackSize = std::llround(task.sizeMb * 1024.0 * 1024.0);
    qint64 received = offset;
    for (;;) {
        const QByteArray piece = co_await response->nextPiece();
        if (!self)
            co_return;
        // Leaves the loop without writing the piece just received, so the file is closed before
        // the cancellation is raised below.
        if (handle->isCancelled()) {
            response->discard();
            break;
        }
        if (piece.isEmpty())
            break;
        writePiece(file, piece);
        received = offset + piece.size();
        task.receivedBytes = received;
        const qint64 expected = task.totalBytes >= 1 ? task.totalBytes : fallbackSize;
        task.progress = expected > 0 ? std::clamp(double(received) / double(expected), 0.0, 1.0) : 0.0;

        const qint64 now = clock.elapsed();
        // The first figure appears after 300 ms and later ones after 700 ms, which steadies them.
        // For example, 600000 bytes in 300 ms show as 2000000 a second; a following sample of
        // 1000000 moves that to 0.6 * 2000000 + 0.4 * 1000000 = 1600000.
        const qint64 window = task.speedBps >= 1 ? 700 : 300;
        windowBytes += piece.size();
        if (now - speedMark >= window) {
            const double sample = double(windowBytes) * 1000.0 / double(now - speedMark);
            task.speedBps = task.speedBps >= 1 ? 0.6 * task.speedBps + 0.4 * sample : sample;
            speedMark = now;
            windowBytes = 0;
        }
        if (now - lastNotice >= m_timings.noticeMs) {
            notify();
            lastNotice = now;
        }
        if (now - lastSave >= m_timings.saveMs) {
            _persist();
            lastSave = now;
        }
        offset = received;
    }
    file.close();
    if (handle->isCancelled())
        throw DownloadHttpError(DownloadFailureKind::cancelled, QStringLiteral("Request aborted"));
    // With no known total, the end of the body counts as the end of the file and sets the total.
    // With a total of 1000 and only 900 received, the error below is a kind isRetried accepts, and
    // the next attempt asks from byte 900.
    if (task.totalBytes <= 0 || received >= task.totalBytes) {
        task.totalBytes = received;
        co_return;
    }
    throw DownloadHttpError(DownloadFailureKind::connectionError,
                            QStringLiteral("Connection closed before the full file was received"));
}

// Rethrows the stored exception to sort it by type, with the catch-all last. Each branch sets the
// final status but does not save or notify, which _startDownload does afterwards.
void DownloadManagerService::applyFailure(DownloadTask &task, const CancelToken &handle, std::exception_ptr failure)
{
    task.speedBps = 0;
    try {
        std::rethrow_exception(failure);
    } catch (const DownloadHttpError &error) {
        log(QStringLiteral("failed ") + DiagnosticsLog::safeUrl(task.sourceUrl) + QStringLiteral(": ")
            + downloadFailureKindName(error.kind()) + u' ' + DiagnosticsLog::clip(error.message(), 160));
        // A pause is not an error, so the task gets no error text and stays open to resume. The
        // token counts even when the error names another kind.
        if (error.kind() == DownloadFailureKind::cancelled || handle.isCancelled()) {
            task.status = DownloadStatus::paused;
            return;
        }
        task.status = DownloadStatus::failed;
        task.error = errorTextFor(error.kind());
    } catch (const DownloadStatusFailure &error) {
        log(QStringLiteral("failed: ") + error.message());
        task.status = DownloadStatus::failed;
        task.error = error.message();
    } catch (const DownloadFileError &error) {
        log(QStringLiteral("file error: ") + DiagnosticsLog::clip(QString::fromUtf8(error.what())));
        task.status = DownloadStatus::failed;
        task.error = download_texts::fileErrorText(error.osError());
    } catch (...) {
        // The task's end: whatever else went wrong fails this task, not the manager, and leaves a line.
        traceBoundaryFailure(QString::fromLatin1(kLogTag), QStringLiteral("transfer"));
        task.status = DownloadStatus::failed;
        task.error = QString::fromUtf16(download_texts::kFailed);
    }
}

} // namespace tessaro
