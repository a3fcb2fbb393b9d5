// hollowrush-server as a process of its own, for the tests that kill it or talk TLS to it.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/BuildPaths.h"

namespace servertest {

// hollowrush-server serve on a port of its choosing; the port is read from its first line.
class ServerProcess {
public:
    // extra: more arguments for serve, such as the TLS files.
    explicit ServerProcess(const std::string& db, std::vector<std::string> extra = {}) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            std::abort();
        }
        pid = fork();
        if (pid == 0) {
            dup2(pipeEnds[1], STDERR_FILENO);
            close(pipeEnds[0]);
            const char* binary = testsupport::ServerBinary();
            std::vector<std::string> words = {binary,         "serve",   "--listen",     "127.0.0.1:0",
                                              "--db",         db,        "--access-log", "/dev/null",
                                              "--rate-limit", "1000000", "--burst",      "100000"};
            words.insert(words.end(), extra.begin(), extra.end());
            std::vector<char*> argv;
            for (auto& word : words) {
                argv.push_back(word.data());
            }
            argv.push_back(nullptr);
            execv(binary, argv.data());
            _exit(127);
        }
        close(pipeEnds[1]);
        std::string line;
        char c = 0;
        while (read(pipeEnds[0], &c, 1) == 1 && c != '\n') {
            line += c;
        }
        close(pipeEnds[0]);
        const auto colon = line.rfind(':');
        port = colon == std::string::npos ? 0 : std::atoi(line.c_str() + colon + 1);
    }
    ~ServerProcess() { Kill(); }
    void Kill() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            pid = 0;
        }
    }
    pid_t Pid() const { return pid; }
    int Port() const { return port; }

private:
    pid_t pid = 0;
    int port = 0;
};

}  // namespace servertest
