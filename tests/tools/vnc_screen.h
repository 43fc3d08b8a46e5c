#pragma once

// The screen of a program started on Qt's VNC platform, read and typed on as
// a VNC viewer does (RFB 3.3, raw pixels): what the program's own window
// system shows, window sizes and scale factors included, and keys delivered
// as the keyboard's.

#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QtEndian>
#include <algorithm>
#include <arpa/inet.h>
#include <functional>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace zk::test {

class VncScreen {
public:
    static constexpr quint32 kReturnKey = 0xff0d;

    VncScreen() = default;
    VncScreen(const VncScreen&) = delete;
    VncScreen& operator=(const VncScreen&) = delete;
    ~VncScreen() {
        if (socket_ >= 0) ::close(socket_);
    }

    // A port nobody listens on now, for the program's VNC server.
    static quint16 freePort() {
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        // Binding to port 0 lets the system choose a free one, and getsockname reads the choice
        // back. The port is released before it is returned, so another process may take it first;
        // portTaken() reports that case.
        sockaddr_in address = loopback(0);
        socklen_t length = sizeof address;
        ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(probe);
        return ntohs(address.sin_port);
    }

    // The QT_QPA_PLATFORM value that puts a program on a screen of that size,
    // served on port.
    static QString platform(QSize size, quint16 port) {
        // A size of 1280x1024 and port 5901 give "vnc:size=1280x1024:port=5901".
        return QStringLiteral("vnc:size=%1x%2:port=%3").arg(size.width()).arg(size.height()).arg(port);
    }

    // Waits until program's VNC server listens (it says so on standard error,
    // which is collected in err), then connects and greets it.
    bool connect(QProcess& program, quint16 port, std::string& err, QDeadlineTimer deadline) {
        // waitForReadyRead watches the current read channel, which is standard output unless it is
        // changed.
        program.setReadChannel(QProcess::StandardError);
        portTaken_ = false;
        // The whole collected text is searched because a message may arrive in pieces. For the
        // same reason err must be emptied before another attempt, or the old failure would be
        // found again.
        while (err.find("QVncServer created") == std::string::npos) {
            if (err.find("QVncServer could not connect") != std::string::npos) {
                portTaken_ = true;
                return fail("the port was taken before the program's VNC server could listen on it");
            }
            if (!program.waitForReadyRead(remaining(deadline))) return fail("the program's VNC server did not start");
            err += program.readAllStandardError().toStdString();
        }
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address = loopback(port);
        if (::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            return fail("no connection to the VNC server");
        QByteArray bytes;
        if (!read(12, bytes, deadline) || !bytes.startsWith("RFB ")) return fail("no RFB greeting");
        // Answering with version 3.3 selects the handshake in which the server itself names the
        // security type, as four bytes. Type 1 means no authentication.
        write("RFB 003.003\n", 12);
        if (!read(4, bytes, deadline) || qFromBigEndian<quint32>(bytes.constData()) != 1)
            return fail("the server asks for a password");
        write("\1", 1);  // share the screen
        // The set-up holds width and height at bytes 0 and 2, the server's pixel format from byte
        // 4 and the length of the name at byte 20.
        if (!read(24, bytes, deadline)) return fail("no server set-up");
        const uchar* init = reinterpret_cast<const uchar*>(bytes.constData());
        const QSize size(qFromBigEndian<quint16>(init), qFromBigEndian<quint16>(init + 2));
        QByteArray name;
        // The name is not used, but its bytes must be taken off the stream or they would be read
        // as the next message.
        if (!read(static_cast<int>(qFromBigEndian<quint32>(init + 20)), name, deadline)) return fail("no screen name");
        image_ = QImage(size, QImage::Format_RGB32);
        image_.fill(Qt::black);
        // 32-bit little-endian 0x00RRGGBB pixels, raw encoding only.
        const uchar pixelFormat[20] = {0, 0, 0, 0, 32, 24, 0, 1, 0, 255, 0, 255, 0, 255, 16, 8, 0, 0, 0, 0};
        write(pixelFormat, sizeof pixelFormat);
        const uchar encodings[8] = {2, 0, 0, 1, 0, 0, 0, 0};
        write(encodings, sizeof encodings);
        // The first request is not incremental, so the server sends the whole screen and not just
        // later changes.
        requestUpdate(false);
        return true;
    }

    // Reads the screen's updates until done holds for it; false when the
    // deadline comes first.
    bool waitUntil(const std::function<bool(const QImage&)>& done, QDeadlineTimer deadline) {
        while (true) {
            if (!readUpdate(deadline)) return false;
            // The next wait reads the updates that come after this one.
            requestUpdate(true);
            if (done(image_)) return true;
        }
    }

    void pressKey(quint32 keySymbol) {
        for (const uchar down : {uchar(1), uchar(0)}) {
            uchar event[8] = {4, down, 0, 0};
            qToBigEndian(keySymbol, event + 4);
            write(event, sizeof event);
        }
    }

    const QImage& image() const { return image_; }
    const std::string& error() const { return error_; }
    // Another program listened on the port first: start again on another.
    bool portTaken() const { return portTaken_; }

private:
    // remainingTime() is -1 for a deadline that never expires, and this makes it 0, so callers
    // need a finite deadline.
    static int remaining(QDeadlineTimer deadline) {
        return static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0));
    }

    bool fail(const std::string& what) {
        error_ = what;
        return false;
    }

    static sockaddr_in loopback(quint16 port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

    // send may take just part of the data, hence the loop. MSG_NOSIGNAL turns a closed connection
    // into an error return; without it SIGPIPE would end the test process.
    void write(const void* data, size_t size) {
        for (const char* at = static_cast<const char*>(data); size > 0;) {
            const ssize_t sent = ::send(socket_, at, size, MSG_NOSIGNAL);
            if (sent <= 0) return;
            at += sent;
            size -= static_cast<size_t>(sent);
        }
    }

    // Fills bytes with exactly count bytes or returns false on timeout, error or a closed
    // connection. A count of 0 succeeds at once, as for an empty name. The deadline is a point in
    // time, so it limits the whole loop and not each poll.
    bool read(int count, QByteArray& bytes, QDeadlineTimer deadline) {
        bytes.resize(count);
        for (int got = 0; got < count;) {
            pollfd ready{socket_, POLLIN, 0};
            if (::poll(&ready, 1, remaining(deadline)) != 1) return false;
            const ssize_t n = ::recv(socket_, bytes.data() + got, static_cast<size_t>(count - got), 0);
            if (n <= 0) return false;
            got += static_cast<int>(n);
        }
        return true;
    }

    void requestUpdate(bool incremental) {
        uchar request[10] = {3, incremental ? uchar(1) : uchar(0), 0, 0, 0, 0};
        qToBigEndian(static_cast<quint16>(image_.width()), request + 6);
        qToBigEndian(static_cast<quint16>(image_.height()), request + 8);
        write(request, sizeof request);
    }

    // One screen update into the image; bells and cut texts are passed over.
    bool readUpdate(QDeadlineTimer deadline) {
        QByteArray bytes;
        while (true) {
            if (!read(1, bytes, deadline)) return fail("no screen update in time");
            const int type = static_cast<uchar>(bytes[0]);
            if (type == 0) break;
            // A bell is the type byte alone; a cut text has three bytes of padding and a four-byte
            // length before its text.
            if (type == 2) continue;
            if (type != 3 || !read(7, bytes, deadline)) return fail("unexpected server message " + std::to_string(type));
            if (!read(static_cast<int>(qFromBigEndian<quint32>(bytes.constData() + 3)), bytes, deadline))
                return fail("cut text not read");
        }
        if (!read(3, bytes, deadline)) return fail("update cut short");
        const int rectangles = qFromBigEndian<quint16>(bytes.constData() + 1);
        for (int k = 0; k < rectangles; ++k) {
            if (!read(12, bytes, deadline)) return fail("update cut short");
            const uchar* head = reinterpret_cast<const uchar*>(bytes.constData());
            const QRect area(qFromBigEndian<quint16>(head), qFromBigEndian<quint16>(head + 2),
                             qFromBigEndian<quint16>(head + 4), qFromBigEndian<quint16>(head + 6));
            if (qFromBigEndian<qint32>(head + 8) != 0) return fail("an encoding that was not asked for");
            QByteArray pixels;
            if (!read(area.width() * area.height() * 4, pixels, deadline)) return fail("update cut short");
            const uchar* in = reinterpret_cast<const uchar*>(pixels.constData());
            // in moves on even for pixels outside the image, otherwise the rest of the rectangle
            // would shift. The fourth byte of a pixel carries no colour, so alpha is set to
            // opaque.
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x, in += 4)
                    if (image_.rect().contains(x, y)) image_.setPixel(x, y, 0xff000000u | qFromLittleEndian<quint32>(in));
        }
        return true;
    }

    int socket_ = -1;
    QImage image_;
    std::string error_;
    bool portTaken_ = false;
};

}  // namespace zk::test
