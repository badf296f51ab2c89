/*
 * Wraps one Qt server or client socket behind TCPSocket and relays Qt signals to the Connected,
 * DataAvailable and Error callbacks through lambdas whose receiver is context_. Listen creates a
 * QTcpServer; its first peer is adopted as socket_ and the server is released. Connect creates a
 * QTcpSocket and sets connected_ when its connected signal arrives. Listen and Connect both
 * release the server and socket held, so only one of each is held at a time. Released sockets go
 * to RetireSocket, and Qt errors pass through SocketErrorCode into lastError_ before Error fires.
 */
#include "platform/network/tcp_socket.h"

#include "platform/network/qt_socket_errors.h"
#include "platform/network/socket_errors.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace platform {

namespace {

// How long a closed socket may take to send what was written before it is dropped.
constexpr int kFlushMs = 2000;

// Lets the socket send what is queued, then deletes it; never deletes it inside its own signal.
void RetireSocket(QTcpSocket* socket)
{
    // Cuts every connection of the socket, those to context_ included, so a retired socket's
    // events never reach this object.
    socket->disconnect();
    // A socket still looking up, connecting or already closed has nothing to flush, so it is
    // aborted and left to the event loop to delete.
    if (socket->state() != QAbstractSocket::ConnectedState) {
        socket->abort();  // an attempt to connect, or nothing left to send
        socket->deleteLater();
        return;
    }
    // A connected socket is deleted when disconnected fires or after kFlushMs, whichever comes
    // first. These connections must exist before disconnectFromHost, which can emit disconnected
    // at once when nothing is queued.
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(kFlushMs, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
}

// LocalAddress offers only IPv4 addresses that are not loopback.
bool Reachable(const QHostAddress& a)
{
    return a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback();
}

}  // namespace

TCPSocket::TCPSocket() : context_(std::make_unique<QObject>()) {}

TCPSocket::~TCPSocket()
{
    // Destroying the context first cuts every lambda connection, so neither the releases below nor
    // queued events can call back into this object.
    context_.reset();
    releaseSocket();
    releaseServer();
}

void TCPSocket::releaseSocket()
{
    if (socket_)
        RetireSocket(socket_);
    // Cleared even when no socket was held, so IsConnected is false at once.
    socket_ = nullptr;
    connected_ = false;
}

void TCPSocket::releaseServer()
{
    if (!server_)
        return;
    server_->disconnect();
    server_->close();
    server_->deleteLater();
    server_ = nullptr;
}

void TCPSocket::Listen()
{
    releaseSocket();
    releaseServer();
    server_ = new QTcpServer;
    // Limits the server to one pending connection that has not been accepted yet.
    server_->setMaxPendingConnections(1);
    QObject::connect(server_, &QTcpServer::newConnection, context_.get(), [this] { acceptPeer(); });
    QObject::connect(server_, &QTcpServer::acceptError, context_.get(),
                     [this](QAbstractSocket::SocketError e) { raiseError(SocketErrorCode(e, false)); });
    if (!server_->listen(QHostAddress::Any, Port)) {
        const auto error = server_->serverError();
        // The error is read before releaseServer and captured by value, because the server is gone
        // by the time the timer fires.
        releaseServer();
        // Reported from the event loop, as every other event, so the handler may destroy us.
        QTimer::singleShot(0, context_.get(), [this, error] { raiseError(SocketErrorCode(error, false)); });
    }
}

std::uint16_t TCPSocket::ListeningPort() const
{
    // With Port 0 this gives the port the system chose; once a peer is accepted the server is
    // released and this gives 0.
    return server_ && server_->isListening() ? server_->serverPort() : 0;
}

void TCPSocket::acceptPeer()
{
    QTcpSocket* peer = server_->nextPendingConnection();
    // One peer only: whoever else knocks is turned away, and nobody more can knock.
    while (server_->hasPendingConnections())
        server_->nextPendingConnection()->abort();
    // The server is the parent of the sockets it accepts and is about to be deleted, so the peer
    // is detached from it first.
    if (peer)
        peer->setParent(nullptr);  // the server, a parent of what it accepts, is going away
    releaseServer();
    if (!peer)
        return;
    adoptSocket(peer);
    // Set directly because an accepted socket is already connected and emits no connected signal
    // of its own.
    connected_ = true;
    // The handler runs last, after every field is set, because it may destroy this object.
    if (Connected)
        Connected();
}

void TCPSocket::adoptSocket(QTcpSocket* socket)
{
    socket_ = socket;
    QObject::connect(socket_, &QTcpSocket::readyRead, context_.get(), [this] {
        if (DataAvailable)
            DataAvailable();
    });
    // connected_ is read when the error arrives, so the same Qt error means "closed" after a
    // connection and "name not resolved" before one.
    QObject::connect(socket_, &QAbstractSocket::errorOccurred, context_.get(),
                     [this](QAbstractSocket::SocketError e) { raiseError(SocketErrorCode(e, connected_)); });
}

void TCPSocket::Connect()
{
    releaseServer();
    releaseSocket();
    // Unparented: socket_ owns it until releaseSocket retires it. The outcome arrives later as
    // connected or errorOccurred, and Connecting is true meanwhile.
    adoptSocket(new QTcpSocket);
    QObject::connect(socket_, &QTcpSocket::connected, context_.get(), [this] {
        connected_ = true;
        if (Connected)
            Connected();
    });
    socket_->connectToHost(QString::fromStdString(Address), Port);
}

bool TCPSocket::Write(std::string_view bytes)
{
    if (!IsConnected())
        return false;
    // whole is false when Qt takes fewer bytes than given, or returns -1.
    const bool whole = socket_->write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                       static_cast<qint64>(bytes.size());
    // Out at once: a message written during a long operation would otherwise wait for its end,
    // as the socket's own events do.
    socket_->flush();
    return whole;
}

std::string TCPSocket::ReadAll()
{
    if (!socket_)
        return {};
    const QByteArray bytes = socket_->readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::int64_t TCPSocket::BytesAvailable() const
{
    return socket_ ? socket_->bytesAvailable() : 0;
}

void TCPSocket::Disconnect()
{
    releaseServer();
    releaseSocket();
}

bool TCPSocket::IsConnected() const
{
    // connected_ is cleared by a closed error and socket_ by a release; the state check covers a
    // socket that has dropped before its error is handled.
    return connected_ && socket_ && socket_->state() == QAbstractSocket::ConnectedState;
}

bool TCPSocket::Connecting() const
{
    return socket_ && (socket_->state() == QAbstractSocket::HostLookupState ||
                       socket_->state() == QAbstractSocket::ConnectingState);
}

std::string TCPSocket::LocalAddress() const
{
    if (IsConnected())
        return socket_->localAddress().toString().toStdString();
    // Takes the first match in the order Qt lists addresses.
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (Reachable(a))
            return a.toString().toStdString();
    }
    return QHostAddress(QHostAddress::LocalHost).toString().toStdString();
}

void TCPSocket::raiseError(std::int32_t code)
{
    lastError_ = code;
    // Only a closed error clears connected_; other errors leave it as it was.
    if (code == kSocketErrorClosed)
        connected_ = false;
    // lastError_ is set first so the handler can read it through LastErrorCode.
    if (Error)
        Error();
}

std::string InterfaceAddress(const std::vector<std::string>& addresses)
{
    for (const std::string& address : addresses) {
        // An interface listing an IPv6 address before an IPv4 one gives the IPv4 one; text that
        // does not parse is never counted as IPv4.
        if (QHostAddress(QString::fromStdString(address)).protocol() == QAbstractSocket::IPv4Protocol)
            return address;
    }
    // When nothing parses as IPv4, the first text is returned unchanged.
    return addresses.empty() ? std::string() : addresses.front();
}

std::vector<std::string> NetworkInterfaceAddresses()
{
    std::vector<std::string> shown;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        std::vector<std::string> addresses;
        for (const QNetworkAddressEntry& entry : i.addressEntries())
            addresses.push_back(entry.ip().toString().toStdString());
        // Only an interface without address entries gives an empty string, so only those are
        // skipped.
        if (std::string address = InterfaceAddress(addresses); !address.empty())
            shown.push_back(std::move(address));
    }
    return shown;
}

}  // namespace platform
