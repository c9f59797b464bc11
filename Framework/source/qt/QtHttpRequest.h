#pragma once
// One HTTP GET in flight: collects the body as it arrives and, when loading has finished
// well, calls the handler once with the whole body. It lives as long as its reply.

#include "Event.h"

#include <QObject>

#include <string>

class QNetworkAccessManager;
class QNetworkReply;

class QtHttpRequest : public QObject {
    Q_OBJECT

public:
    // A larger body fails the request.
    static constexpr size_t kMaxBodySize = 1 << 20;

    QtHttpRequest(QNetworkReply* reply, const CEvent<const std::wstring&>& handler);

private:
    void OnReadyRead();
    void OnFinished();
    // Appends what has arrived; false once the body is too large.
    bool Collect();
    bool Succeeded() const;

    QNetworkReply* m_reply { nullptr };
    CEvent<const std::wstring&> m_handler;
    std::string m_body;
    bool m_tooLarge { false };
};

// The process's network access, made on first use and owned by the application object.
QNetworkAccessManager& GetNetworkAccessManager();
