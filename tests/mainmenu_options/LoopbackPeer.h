// A gift server for tests on the loopback: answers each request the way the test set it to.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// Listens on 127.0.0.1 at a port of the system's choosing. Each connection reads one request and
// then, as Reply says: answers with the body, holds the connection open without a word until the
// peer stops (a time-out for the client), or closes at once. Requests are kept for the test.
class LoopbackPeer {
public:
    enum class Reply { Body, Silent, Close };

    LoopbackPeer() {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port in the address is still zero, which asks the system for a free one, so peers
        // can run side by side without agreeing on numbers.
        if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener, 8) != 0) {
            throw std::runtime_error("the loopback peer could not listen");
        }
        socklen_t length = sizeof address;
        // Reads the address back to learn which port the system chose; Url depends on it.
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Started last, when the listener and port are set. A client that connects before the
        // thread reaches accept waits in the listen queue.
        worker = std::thread([this] { Serve(); });
    }

    ~LoopbackPeer() {
        // Set before the join, because a Silent connection holds the worker until it sees this
        // flag. The shutdown then wakes a worker blocked in accept, so the join can return.
        stopping = true;
        shutdown(listener, SHUT_RDWR);
        close(listener);
        worker.join();
    }

    // Sets kind and text under one lock, so a request never gets the new kind with the old text.
    // It applies to requests read after the call.
    void Answer(Reply kind, std::string text = "") {
        std::lock_guard lock(mutex);
        reply = kind;
        body = std::move(text);
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

    std::vector<std::string> Requests() {
        std::lock_guard lock(mutex);
        return requests;
    }

    // A port nothing listens on: bound and closed again.
    static int ClosedPort() {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (probe < 0 || bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("no loopback socket could be bound");
        }
        socklen_t length = sizeof address;
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        // The number was read before closing, as the socket's address can no longer be asked for
        // afterwards.
        close(probe);
        return ntohs(address.sin_port);
    }

private:
    // Serves one connection at a time on the worker thread, so a Silent answer keeps later clients
    // waiting in the queue until the peer stops.
    void Serve() {
        while (!stopping) {
            const int connection = accept(listener, nullptr, nullptr);
            if (connection < 0) {
                return;
            }
            Handle(connection);
            close(connection);
        }
    }

    void Handle(int connection) {
        const std::string request = ReadRequest(connection);
        Reply kind;
        std::string text;
        {
            // Records the request and copies the answer in one short lock, released before any
            // waiting or sending, so the test can call Answer or Requests meanwhile. Recording
            // comes first, so a client that has its answer finds its request already listed.
            std::lock_guard lock(mutex);
            requests.push_back(request);
            kind = reply;
            text = body;
        }
        if (kind == Reply::Silent) {
            while (!stopping) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            return;
        }
        if (kind == Reply::Close) {
            return;
        }
        const std::string answer =
            "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
            std::to_string(text.size()) + "\r\nConnection: close\r\n\r\n" + text;
        size_t sent = 0;
        while (sent < answer.size()) {
            // One call may take just part of a large answer, hence the loop. MSG_NOSIGNAL turns a
            // client hanging up early into an error return; otherwise SIGPIPE would end the test
            // process.
            const ssize_t n = send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) {
                return;
            }
            sent += static_cast<size_t>(n);
        }
    }

    // Reads until the headers and the announced body are in; npos means the end of the headers has
    // not been seen yet. With the blank line at offset 176 and a length of 20, the request is
    // complete at 176 + 4 + 20 = 200 bytes.
    static std::string ReadRequest(int connection) {
        std::string request;
        char buffer[4096];
        size_t expected = std::string::npos;
        while (expected == std::string::npos || request.size() < expected) {
            const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) {
                break;
            }
            request.append(buffer, static_cast<size_t>(n));
            const size_t end = request.find("\r\n\r\n");
            if (end != std::string::npos && expected == std::string::npos) {
                // The length counts only if it stands before the blank line, so the same words in
                // a body are ignored. The 16 skips the header name, colon and space; without the
                // header the body is taken as empty.
                const size_t at = request.find("Content-Length: ");
                const size_t length =
                    at != std::string::npos && at < end ? std::stoul(request.substr(at + 16)) : 0;
                expected = end + 4 + length;
            }
        }
        return request;
    }

    int listener = -1;
    int port = 0;
    // Atomic because the worker polls it without taking the mutex.
    std::atomic<bool> stopping{false};
    std::thread worker;
    // Guards reply, body and requests, which the test and the worker thread both use.
    std::mutex mutex;
    Reply reply = Reply::Body;
    std::string body;
    std::vector<std::string> requests;
};
