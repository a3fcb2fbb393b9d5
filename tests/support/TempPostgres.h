// A PostgreSQL cluster of its own for a test or a benchmark, in a temporary directory, reached over a
// Unix socket there, and removed with everything in it afterwards.
#pragma once

#include <libpq-fe.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

// Uses the Debian server binaries (/usr/lib/postgresql/N/bin, the newest N; HR_POSTGRES_BIN names
// another directory). PostgreSQL refuses to run as root, so a root run starts it as "nobody".
// Without the binaries the constructor throws: a test on PostgreSQL must fail, not pass unrun.
class TempPostgres {
public:
    // durable: fsync as in production (benchmarks); tests leave it off for speed.
    explicit TempPostgres(bool durable = false) {
        const std::string bin = FindBinaries();
        std::string pattern = (std::filesystem::temp_directory_path() / "hr-pg-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a directory for PostgreSQL");
        }
        dir = pattern;
        std::string as;
        if (geteuid() == 0) {
            as = "runuser -u nobody -- ";
            if (chown(dir.c_str(), 65534, 65534) != 0) {
                throw std::runtime_error("cannot hand " + dir + " to nobody");
            }
        }
        const std::string data = dir + "/data";
        Run(as + bin + "/initdb -D " + data + " -A trust -U hollowrush -E UTF8 --no-sync > " + dir +
            "/initdb.log 2>&1");
        const std::string settings =
            "-k " + dir + " -c listen_addresses='' -p 5432" +
            (durable ? std::string() : std::string(" -c fsync=off -c synchronous_commit=off"));
        Run(as + bin + "/pg_ctl -D " + data + " -l " + dir + "/server.log -w -t 60 -o \"" + settings +
            "\" start > /dev/null");
        stop = as + bin + "/pg_ctl -D " + data + " -m immediate -w stop > /dev/null 2>&1";
    }
    ~TempPostgres() {
        if (!stop.empty()) {
            std::system(stop.c_str());
        }
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    TempPostgres(const TempPostgres&) = delete;
    TempPostgres& operator=(const TempPostgres&) = delete;

    std::string Url(const std::string& database = "postgres") const {
        return "postgresql://hollowrush@/" + database + "?host=" + dir + "&port=5432";
    }

    // A new empty database; gives its address.
    std::string NewDatabase() {
        const std::string name = "hr_" + std::to_string(++databases);
        PGconn* conn = PQconnectdb(Url().c_str());
        PGresult* result = PQexec(conn, ("CREATE DATABASE " + name).c_str());
        const bool made = PQresultStatus(result) == PGRES_COMMAND_OK;
        const std::string reason = PQerrorMessage(conn);
        PQclear(result);
        PQfinish(conn);
        if (!made) {
            throw std::runtime_error("cannot create a database: " + reason);
        }
        return Url(name);
    }

    // Runs sql on the cluster's "postgres" database, as its superuser.
    void Execute(const std::string& sql) const {
        PGconn* conn = PQconnectdb(Url().c_str());
        PGresult* result = PQexec(conn, sql.c_str());
        const ExecStatusType status = PQresultStatus(result);
        const std::string reason = PQerrorMessage(conn);
        PQclear(result);
        PQfinish(conn);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            throw std::runtime_error("PostgreSQL refused \"" + sql + "\": " + reason);
        }
    }

private:
    static std::string FindBinaries() {
        if (const char* named = std::getenv("HR_POSTGRES_BIN")) {
            return named;
        }
        std::string best;
        int bestVersion = 0;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ec)) {
            const int version = std::atoi(entry.path().filename().c_str());
            if (version > bestVersion && std::filesystem::exists(entry.path() / "bin" / "initdb")) {
                bestVersion = version;
                best = (entry.path() / "bin").string();
            }
        }
        if (best.empty()) {
            throw std::runtime_error(
                "no PostgreSQL server binaries in /usr/lib/postgresql/*/bin: install the postgresql package "
                "(scripts/bootstrap does) or set HR_POSTGRES_BIN");
        }
        return best;
    }
    void Run(const std::string& command) const {
        if (std::system(command.c_str()) != 0) {
            throw std::runtime_error("PostgreSQL did not start (" + command + "); see " + dir);
        }
    }

    std::string dir;
    std::string stop;
    int databases = 0;
};

}  // namespace testsupport
