/*
 * Checks GetHttp and CWebAccess::HttpGet against a real TCP server running in the same thread. A
 * test gives PartsServer the raw bytes to send, starts a request with a Recorder handler, then
 * calls WaitForReply, whose event loop drives both the client and the server. Only after that loop
 * ends are the Replies counters and the received request meaningful. Server and Replies are locals
 * of each test, while the network access manager and the CErrorLog state are reached through
 * global functions.
 */
#include "ErrorLog.h"
#include "ExpectedCheck.h"
#include "QtHttpRequest.h"
#include "WebAccess.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Upper limit for one wait, so that a request which never finishes ends in failed expectations
// instead of a hang.
constexpr int kGiveUpMs = 20000;
constexpr int kPartGapMs = 30;

// A server on 127.0.0.1 that answers every request with its response in parts, flushing
// each part and waiting a little before the next, then closes the connection.
class PartsServer {
public:
    explicit PartsServer(std::vector<QByteArray> parts) : m_parts(std::move(parts))
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] { Accept(); });
        // No port is given, so the system picks a free one; Url() has to read it back after this
        // call.
        m_server.listen(QHostAddress::LocalHost);
    }

    std::string Url(const char* path = "/versioncheck") const
    {
        return "http://127.0.0.1:" + std::to_string(m_server.serverPort()) + path;
    }

    // Raw bytes received so far, request line and headers included, for tests to inspect after the
    // wait.
    QByteArray m_request;

private:
    void Accept()
    {
        QTcpSocket* socket = m_server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            m_request += socket->readAll();
            // The request may arrive over several readyRead signals, so it is gathered until the
            // blank line that ends the headers. The flag stops later bytes from starting a second
            // run of parts.
            if (!m_answering && m_request.contains("\r\n\r\n")) {
                m_answering = true;
                SendPart(socket, 0);
            }
        });
    }

    // Sends one part and schedules the next. The QPointer turns null if the socket is deleted, and
    // the socket is also the timer's context, so a client that leaves early ends the chain.
    void SendPart(QPointer<QTcpSocket> socket, size_t index)
    {
        if (!socket)
            return;
        // Reached one gap after the last part: with three parts, indexes 0 to 2 send and index 3
        // closes.
        if (index == m_parts.size()) {
            socket->disconnectFromHost();
            return;
        }
        socket->write(m_parts[index]);
        // Without the flush and the gap, neighbouring parts could be joined into one segment and
        // the client would not see the cuts.
        socket->flush();
        QTimer::singleShot(kPartGapMs, socket, [this, socket, index] { SendPart(socket, index + 1); });
    }

    QTcpServer m_server;
    std::vector<QByteArray> m_parts;
    bool m_answering = false;
};

// What reached the handler.
struct Replies {
    int calls = 0;
    std::wstring text;
};

class RecordReply : public CEvent<const std::wstring&>::CImpl {
public:
    explicit RecordReply(Replies* replies) : m_replies(replies) {}
    void Invoke(const std::wstring& text) override
    {
        ++m_replies->calls;
        m_replies->text = text;
    }
    // Not owned: the Replies object must outlive any call of the handler.
    Replies* m_replies;
};

CEvent<const std::wstring&> Recorder(Replies& replies)
{
    return CEvent<const std::wstring&>(new RecordReply(&replies));
}

// Runs the loop until the request has finished and its reply has gone.
void WaitForReply()
{
    QEventLoop loop;
    QObject::connect(&GetNetworkAccessManager(), &QNetworkAccessManager::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(kGiveUpMs, &loop, &QEventLoop::quit);
    loop.exec();
    // Objects released with deleteLater() may still be pending when the loop quits, so their
    // deletion is forced here before the test goes on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The length is counted in bytes of the encoded body, not in characters.
QByteArray Head(const char* status, qsizetype length)
{
    return QByteArray("HTTP/1.1 ") + status + "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: "
        + QByteArray::number(length) + "\r\nConnection: close\r\n\r\n";
}

TEST(QtHttpRequestTest, BodyInPiecesReachesTheHandlerOnceWhole)
{
    // The cuts fall inside the two-byte "é" and the three-byte "€".
    const QByteArray body("4.34.0-R_4.35.0-B_5.0.0-B caf\xC3\xA9 \xE2\x82\xAC 12");
    // The first cut is at 30, just after C3 at index 29; the second is at 34, after E2 82 at 32
    // and 33. The middle part is thus A9, a space, E2 and 82, so decoding each piece alone would
    // spoil both characters.
    const qsizetype cut1 = body.indexOf('\xC3') + 1;
    const qsizetype cut2 = body.indexOf('\xE2') + 2;
    PartsServer server({ Head("200 OK", body.size()) + body.left(cut1), body.mid(cut1, cut2 - cut1), body.mid(cut2) });

    Replies replies;
    GetHttp(server.Url(), Recorder(replies));
    WaitForReply();

    EXPECT_EQ(replies.calls, 1);
    EXPECT_EQ(replies.text, L"4.34.0-R_4.35.0-B_5.0.0-B caf\u00E9 \u20AC 12");
    EXPECT_TRUE(server.m_request.startsWith("GET /versioncheck HTTP/1.1\r\n"));
    EXPECT_TRUE(server.m_request.contains("Cache-Control: no-cache\r\n"));
    EXPECT_FALSE(CErrorLog::HasReported());
}

// The body ends inside a two-byte character: bytes from outside give U+FFFD, never a failed check.
TEST(QtHttpRequestTest, BodyCutInsideACharacterEndsInAReplacement)
{
    QFile reply(TREVALLE_TEST_INPUTS "/fuzz/reply-cut-inside-utf8.http");
    ASSERT_TRUE(reply.open(QIODevice::ReadOnly));
    // The file supplies the status line and headers as well as the body, so Head() isn't used.
    PartsServer server({ reply.readAll() });
    Replies replies;
    GetHttp(server.Url(), Recorder(replies));
    WaitForReply();
    EXPECT_EQ(replies.calls, 1);
    EXPECT_EQ(replies.text, L"ok\uFFFD");
}

TEST(QtHttpRequestTest, WebAccessRequestsWithTheNetworkFlag)
{
    PartsServer server({ Head("200 OK", 2) + "ok" });
    // Only the first callback returns true; the next line confirms that this sets m_network.
    CWebAccess access({ [] { return true; }, [] { return false; }, [] { return false; }, [] { return false; } });
    ASSERT_TRUE(access.m_network);
    Replies replies;
    access.HttpGet(server.Url(), Recorder(replies));
    WaitForReply();
    EXPECT_EQ(replies.calls, 1);
    EXPECT_EQ(replies.text, L"ok");
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST(QtHttpRequestTest, WithoutTheNetworkFlagFailsACheckAndStillRequests)
{
    CExpectedCheck expected("WebAccess");
    PartsServer server({ Head("200 OK", 2) + "ok" });
    CWebAccess access({ [] { return false; }, [] { return false; }, [] { return false; }, [] { return false; } });
    Replies replies;
    access.HttpGet(server.Url(), Recorder(replies));
    WaitForReply();
    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_EQ(replies.calls, 1);
}

TEST(QtHttpRequestTest, RefusedConnectionCallsNothing)
{
    // A port that was free a moment ago has no listener now.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    // Closing frees the port while its number is kept, so the connection below is refused.
    probe.close();

    Replies replies;
    GetHttp("http://127.0.0.1:" + std::to_string(port) + "/versioncheck", Recorder(replies));
    WaitForReply();
    EXPECT_EQ(replies.calls, 0);
}

// One table row: the status and body size to serve, and whether the handler is expected to run.
struct FailedReply {
    const char* name;
    const char* status;
    qsizetype bodySize;
    bool called;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FailedReply; failures then show the row's name.
void PrintTo(const FailedReply& row, std::ostream* out)
{
    *out << row.name;
}

class QtHttpReplyTest : public testing::TestWithParam<FailedReply> {};

TEST_P(QtHttpReplyTest, CallsOnlyForAWholeGoodReply)
{
    const FailedReply& row = GetParam();
    const QByteArray body(row.bodySize, 'a');
    // A size of 9 splits into 4 and 5 bytes; a size of 0 gives two empty parts, so only the head
    // is sent.
    const qsizetype half = body.size() / 2;
    PartsServer server({ Head(row.status, body.size()), body.left(half), body.mid(half) });

    Replies replies;
    GetHttp(server.Url(), Recorder(replies));
    WaitForReply();
    EXPECT_EQ(replies.calls, row.called ? 1 : 0);
    if (row.called) {
        // The sizes can be compared directly because each 'a' is one byte and one wide character.
        EXPECT_EQ(replies.text.size(), static_cast<size_t>(row.bodySize));
    }
}

// The last two rows pin the size limit: 1048576 bytes are still delivered, 1048577 are not. Row
// names become test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Table, QtHttpReplyTest, testing::Values(
    FailedReply { "NotFound", "404 Not Found", 9, false },
    FailedReply { "ServerError", "500 Internal Server Error", 5, false },
    FailedReply { "EmptyBody", "200 OK", 0, true },
    FailedReply { "OneMebibyte", "200 OK", 1 << 20, true },
    FailedReply { "AboveOneMebibyte", "200 OK", (1 << 20) + 1, false }),
    [](const testing::TestParamInfo<FailedReply>& info) { return std::string(info.param.name); });

}
