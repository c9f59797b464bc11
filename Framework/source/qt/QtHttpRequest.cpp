#include "QtHttpRequest.h"

#include "Utf8.h"
#include "WebAccess.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
constexpr int kTimeoutMs = 60000;
}

QtHttpRequest::QtHttpRequest(QNetworkReply* reply, const CEvent<const std::wstring&>& handler)
    : QObject(reply)
    , m_reply(reply)
    , m_handler(handler)
{
    connect(reply, &QNetworkReply::readyRead, this, &QtHttpRequest::OnReadyRead);
    connect(reply, &QNetworkReply::finished, this, &QtHttpRequest::OnFinished);
}

void QtHttpRequest::OnReadyRead()
{
    if (!Collect())
        m_reply->abort();
}

void QtHttpRequest::OnFinished()
{
    // The reply, and this request with it, go once control is back in the loop.
    m_reply->deleteLater();
    if (!Collect() || !Succeeded())
        return;
    m_handler.Fire(CUtf8::Decode(m_body));
}

bool QtHttpRequest::Collect()
{
    if (m_tooLarge)
        return false;
    const QByteArray data = m_reply->readAll();
    if (m_body.size() + static_cast<size_t>(data.size()) > kMaxBodySize) {
        m_tooLarge = true;
        return false;
    }
    m_body.append(data.constData(), static_cast<size_t>(data.size()));
    return true;
}

bool QtHttpRequest::Succeeded() const
{
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return m_reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
}

QNetworkAccessManager& GetNetworkAccessManager()
{
    static QNetworkAccessManager* manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

void GetHttp(const std::string& url, const CEvent<const std::wstring&>& handler)
{
    QNetworkRequest request(QUrl(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size()))));
    // Always fresh from the server: no local cache, and none on the way.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setRawHeader("Cache-Control", "no-cache");
    request.setTransferTimeout(kTimeoutMs);
    // A redirect may not lead to another scheme, host or port.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    // The request belongs to its reply and goes with it.
    new QtHttpRequest(GetNetworkAccessManager().get(request), handler);
}
