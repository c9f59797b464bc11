#include "WebAccess.h"

#include "QtString.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHostAddress>
#include <QMimeDatabase>
#include <QNetworkInformation>
#include <QPointer>
#include <QProcess>
#include <QUrl>

#include <cerrno>
#include <memory>

namespace {

constexpr int kQueryTimeoutMs = 10000;

// The loopback host is there without any network.
bool IsLoopback(const QString& host)
{
    return QHostAddress(host).isLoopback() || host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0;
}

// Asks the desktop for the default program of a MIME type (a URL scheme's handler is the type
// "x-scheme-handler/<scheme>"); HandlerAnswer waits for the answer.
QProcess* StartHandlerQuery(const QString& mimeType, QObject* parent)
{
    auto* query = new QProcess(parent);
    query->start(QStringLiteral("xdg-mime"), { QStringLiteral("query"), QStringLiteral("default"), mimeType });
    return query;
}

// Whether the query named a program. No answer, or no xdg-mime, means none.
bool HandlerAnswer(QProcess& query)
{
    if (!query.waitForStarted())
        return false;
    if (!query.waitForFinished(kQueryTimeoutMs)) {
        query.kill();
        query.waitForFinished();
        return false;
    }
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0
        && !query.readAllStandardOutput().trimmed().isEmpty();
}

// The query started ahead of need, for the next question about its type; one never asked for
// goes with the application, or with the process when it was started before the application.
struct CAnticipatedQuery {
    QString mimeType;
    QPointer<QProcess> process;
};

CAnticipatedQuery& AnticipatedQuery()
{
    static CAnticipatedQuery query;
    return query;
}

bool HasDesktopHandler(const QString& mimeType)
{
    CAnticipatedQuery& anticipated = AnticipatedQuery();
    if (anticipated.process && anticipated.mimeType == mimeType) {
        const std::unique_ptr<QProcess> query(anticipated.process.data());
        anticipated = {};
        return HandlerAnswer(*query);
    }
    const std::unique_ptr<QProcess> query(StartHandlerQuery(mimeType, nullptr));
    return HandlerAnswer(*query);
}

// The type of files with the extension, or the empty text when the database knows none.
QString MimeTypeOfExtension(const std::wstring& extension)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(QStringLiteral("file.") + ToQString(extension),
                                                           QMimeDatabase::MatchExtension);
    return type.isValid() && !type.isDefault() ? type.name() : QString();
}

}

bool IsHostReachable(const std::wstring& host)
{
    const QString name = ToQString(host);
    if (name.isEmpty())
        return false;
    if (IsLoopback(name))
        return true;

    // Without a way to tell, the request is tried and fails quietly when the host is not there.
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return true;
    const QNetworkInformation::Reachability reachability = QNetworkInformation::instance()->reachability();
    return reachability == QNetworkInformation::Reachability::Online
        || reachability == QNetworkInformation::Reachability::Unknown;
}

bool HasDefaultProgramForExtension(const std::wstring& extension)
{
    const QString type = MimeTypeOfExtension(extension);
    return !type.isEmpty() && HasDesktopHandler(type);
}

void AnticipateDefaultProgramForExtension(const std::wstring& extension)
{
    const QString type = MimeTypeOfExtension(extension);
    CAnticipatedQuery& anticipated = AnticipatedQuery();
    if (type.isEmpty() || anticipated.process)
        return;
    anticipated.mimeType = type;
    anticipated.process = StartHandlerQuery(type, QCoreApplication::instance());
}

bool HasDefaultProgramForUrl(const std::wstring& url)
{
    const QString scheme = QUrl(ToQString(url)).scheme();
    return !scheme.isEmpty() && HasDesktopHandler(QStringLiteral("x-scheme-handler/") + scheme);
}

int32_t OpenFileInDefaultProgram(const std::wstring& path)
{
    // The desktop reports only whether it started a program, so a missing page is found here.
    const QString file = ToQString(path);
    if (!QFileInfo::exists(file))
        return ENOENT;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file)) ? 0 : kOpenRefused;
}

int32_t OpenUrlInDefaultProgram(const std::string& url)
{
    // A malformed address goes to no program, not even to one registered for its scheme.
    const QUrl address = QUrl::fromEncoded(QByteArray::fromStdString(url), QUrl::StrictMode);
    return address.isValid() && QDesktopServices::openUrl(address) ? 0 : kOpenRefused;
}
