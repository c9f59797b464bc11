// HTTP replies: any status, any body, in any parts, read by the request that collects them.
//
// Input: the status (two bytes), a byte whose lowest bit makes the transfer fail, then the
// parts of the body, each a short string repeated up to 4096 times (so that bodies beyond
// the request's limit come up too).

#include "FuzzSupport.h"
#include "QtFuzzSupport.h"
#include "QtHttpRequest.h"
#include "Utf8.h"

#include <QCoreApplication>
#include <QNetworkReply>

#include <cstring>

namespace {

// A reply that is given its body part by part, as a network would.
class CScriptedReply final : public QNetworkReply {
public:
    explicit CScriptedReply(int status)
    {
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    void Arrive(const QByteArray& part)
    {
        if (isFinished())
            return;
        m_waiting += part;
        emit readyRead();
    }

    void Finish(NetworkError error)
    {
        if (isFinished())
            return;
        if (error != NoError)
            setError(error, QStringLiteral("failed"));
        setFinished(true);
        emit finished();
    }

    void abort() override { Finish(OperationCanceledError); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_waiting.size() + QNetworkReply::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 room) override
    {
        const qint64 count = std::min<qint64>(room, m_waiting.size());
        std::memcpy(data, m_waiting.constData(), static_cast<size_t>(count));
        m_waiting.remove(0, count);
        return count;
    }

private:
    QByteArray m_waiting;
};

struct CReplies {
    int calls { 0 };
    std::wstring text;
};

class CRecordReply final : public CEvent<const std::wstring&>::CImpl {
public:
    explicit CRecordReply(CReplies* replies) : m_replies(replies) {}
    void Invoke(const std::wstring& text) override
    {
        ++m_replies->calls;
        m_replies->text = text;
    }

private:
    CReplies* m_replies { nullptr };
};

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartPlatformForFuzzing(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CFuzzInput input(data, size);
    const int status = input.TakeUint16() % 1000;
    const bool transferFails = input.TakeByte() & 1;

    CReplies replies;
    auto* reply = new CScriptedReply(status);
    new QtHttpRequest(reply, CEvent<const std::wstring&>(new CRecordReply(&replies)));
    std::string body;
    while (!input.AtEnd()) {
        const std::string piece = input.TakeShortString();
        const int repeat = 1 << (input.TakeByte() % 13);
        QByteArray part;
        for (int i = 0; i < repeat; ++i)
            part.append(piece.data(), static_cast<qsizetype>(piece.size()));
        body.append(part.constData(), static_cast<size_t>(part.size()));
        reply->Arrive(part);
    }
    reply->Finish(transferFails ? QNetworkReply::RemoteHostClosedError : QNetworkReply::NoError);
    // The reply and its request go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const bool whole = !transferFails && status >= 200 && status < 300 && body.size() <= QtHttpRequest::kMaxBodySize;
    FuzzRequire(replies.calls == (whole ? 1 : 0), "the handler is called once for a whole good reply, else never");
    if (whole)
        FuzzRequire(replies.text == CUtf8::Decode(body), "the handler gets the whole body decoded");
    return 0;
}
